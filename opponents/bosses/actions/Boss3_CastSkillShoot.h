#pragma once
// Boss 3's tower shot: it turns as for a leap but stays, and its slam aims the tower on its back
// at the hero and switches the beam on; the beam's own object decides when it goes out.
#include "opponents/bosses/actions/BossLeapSlam.h"

class Boss3_CastSkillShoot : public BossLeapSlam {
public:
    Boss3_CastSkillShoot() : BossLeapSlam(1.0f, 3.0f) {}

    engine::Ref<engine::GameObject> laserObj;
    engine::Ref<engine::Transform> towerGun;

protected:
    engine::Routine IEAction() override;
    void Slam() override;
};
