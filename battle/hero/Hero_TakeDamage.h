#pragma once
// The hero's damage intake: the last-chance shield, immunity, the companions' resistance and the
// misses on enemy bullets come before the shared intake.
#include <cstdint>

#include "battle/damage/Base_TakeDamage.h"
#include "engine/object/Ref.h"

class Hero_Immune;
class Hero_TeamAbility;

class Hero_TakeDamage : public Base_TakeDamage {
public:
    // A test switch: the hero takes no lasting harm.
    bool isUnDead = false;
    // The last-chance upgrade is bought.
    bool canImmortal = false;
    // The last chance is spent. Kept by this hero object: a revival of it does not bring it back,
    // while a change of hero makes a new object that starts with it unused.
    bool immortal = false;
    // Where enemy bullets fly; hits from there may miss.
    std::uint32_t layerBulletEnemy = 0;
    engine::Ref<Hero_Immune> immune;
    engine::Ref<Hero_TeamAbility> teamAbility;

    void Awake() override;
    void TakeDamage(Damager* damager) override;
};
