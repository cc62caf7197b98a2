#pragma once
// Boss 1 below half health: a magic volley on the first frame at or below half, then every 10 s,
// beside whatever move the brain has chosen.
#include <string>

#include "battle/damage/Blood.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "opponents/bosses/actions/Boss1_ShootMagic.h"

class Boss1_CastSkillShootMagic : public engine::Behaviour {
public:
    static constexpr float kEvery = 10.0f;

    std::string stateCastSkill;
    // Unset: the first skeleton among the boss's children.
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<Boss1_ShootMagic> _boss1ShootMagic;
    engine::Ref<engine::GameObject> _auraCastFx;
    engine::Ref<Blood> _blood;
    float _timingShoot = 0.0f;

    void Awake() override;
    void Update() override;

private:
    void Show(bool on);
};
