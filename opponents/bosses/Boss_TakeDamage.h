#pragma once
// The hero's side hits a boss harder by the general upgrade against bosses.
#include "battle/damage/Base_TakeDamage.h"

class Boss_TakeDamage : public Base_TakeDamage {
public:
    // Percent, read when the boss is created.
    float percentageIncreaseDamage = 0.0f;

    // Raises a copy: areas and projectiles share one packet between all their hits, and raising it
    // in place would compound at every tick.
    void TakeDamage(Damager* damager) override;
    void Awake() override;
};
