#pragma once
// Boss 3 marks the hero's spot, leaves the ground with no body, bar or shadow, and comes down on
// the spot 2 s after it started, hurting what stands around it.
#include "engine/physics/Collider2D.h"
#include "opponents/bosses/actions/BossJumpArea.h"

class Boss3_JumpAttack : public BossJumpArea {
public:
    Boss3_JumpAttack() : BossJumpArea(7.0f) {}

    engine::Ref<engine::GameObject> bloodObj;
    engine::Ref<engine::Collider2D> col;

    void Awake() override;
    void ActiveCollision(bool on);

protected:
    engine::Routine IEAction() override;
    void OnDown() override;
};
