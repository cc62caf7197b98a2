#pragma once
// Boss 1's magic volley, on a child of the boss: CastSkill plays the preparing animation, whose
// event calls PreludeBullet, and each muzzle then sends a fresh ball at the hero.
#include <cstdint>
#include <vector>

#include "battle/damage/Damager.h"
#include "opponents/bosses/Boss_Data.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class Boss1_ShootMagic : public engine::Behaviour {
public:
    engine::TemplateRef bullet;
    std::vector<engine::Ref<engine::Transform>> posShoot;
    engine::Ref<engine::Animator> castSkill;
    std::uint32_t layerTarget = 0;
    // A volley is prepared and not yet fired.
    bool isDone = false;
    // Not read.
    engine::Ref<Boss_Data> data;

    // A new packet per ball, from the ball template's damage raised by the upgrade of skill damage:
    // the one boss attack that upgrade strengthens.
    Damager damager();
    void CastSkill();
    void PreludeBullet();

    void OnAnimationEvent(const engine::AnimationEvent& e) override;
};
