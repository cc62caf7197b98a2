#pragma once
// The second boss's poison lob: the hero's spot is marked when the move starts, the body turns
// toward the mark, and every event of the attack animation lobs a ball onto it, even if the hero
// has left. Like the boss's aimed shot it runs no sequence of its own.
#include "engine/math/Vector3.h"
#include "opponents/bosses/actions/BossAimedShot.h"

class Boss2_Attack : public BossAimedShot {
public:
    static constexpr float kBallRange = 1.0f;

    Boss2_Attack() : BossAimedShot({.track = 1, .mix = 0.2f, .pace = 3.0f, .sound = "boss2_attack1"}) {}

    engine::TemplateRef warningSource;
    bool canRotate = false;
    // The mark: where the hero stood when the move started.
    engine::Vector3 posFire;

    float Action() override;
    void Update() override;

protected:
    // The throw.
    void Fire() override;
    bool Turning() const override { return canRotate; }
};
