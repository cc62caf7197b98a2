#pragma once
// The suicide enemy: once per life, when the hero comes within 3 units, it plays its attack, and the
// attack's event blows it up, hurting everything within 5 units; it leaves play without a fall of
// its own (no drops).
#include "battle/damage/Base_Data.h"
#include "engine/assets/Templates.h"
#include "opponents/enemies/Enemy_Explosive_FindTarget.h"
#include "opponents/enemies/Enemy_Skill.h"

class Enemy_Explosive : public Enemy_Skill {
public:
    static constexpr float kTrigger = 3.0f;
    static constexpr float kBlast = 5.0f;

    engine::TemplateRef explosiveSource;
    engine::Ref<Enemy_Explosive_FindTarget> findTarget;
    engine::Ref<Base_Data> data;
    bool explosive = false;

    void Awake() override;
    void OnObjectInited() override { explosive = false; }
    void Update() override;

protected:
    void OnAttackEvent() override;
};
