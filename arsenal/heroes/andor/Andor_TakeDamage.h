#pragma once
// Andor's damage intake: nothing reaches him while his roll runs, from the rise to the landing.
#include "battle/hero/Hero_TakeDamage.h"
#include "engine/object/Ref.h"

class Andor_Skill;

class Andor_TakeDamage : public Hero_TakeDamage {
public:
    engine::Ref<Andor_Skill> skill;

    void Awake() override;
    void TakeDamage(Damager* damager) override;
};
