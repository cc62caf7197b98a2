#pragma once
// The third boss's aimed shot: a shell that hatches enemies where it breaks. It plays on the
// second track, which the third boss keeps for its attacks.
#include <vector>

#include "opponents/bosses/actions/BossAimedShot.h"

class Boss3_StraightBulletSpawn : public BossAimedShot {
public:
    Boss3_StraightBulletSpawn() : BossAimedShot({.track = 2, .mix = 0.2f, .pace = 7.0f, .sound = "boss3_attack2"}) {}

    std::vector<engine::TemplateRef> listEnemySources;

protected:
    void Fire() override;
};
