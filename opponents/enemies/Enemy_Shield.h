#pragma once
// The shield skill: on its animation's event the enemy ignores every hit for `timeShield` seconds.
#include "battle/damage/Base_Shield.h"
#include "opponents/enemies/Enemy_Skill.h"

class Enemy_Shield : public Enemy_Skill {
public:
    float timeShield = 5.0f;
    engine::Ref<Base_Shield> immunity;

    void Awake() override;
    void OnObjectInited() override;

protected:
    void OnAttackEvent() override;
};
