#pragma once
// A hero's damage intake that lets nothing through while the hero's own skill runs.
#include "battle/hero/Hero_TakeDamage.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

template <typename Skill>
class SkillGuard_TakeDamage : public Hero_TakeDamage {
public:
    engine::Ref<Skill> skill;

    void TakeDamage(Damager* damager) override {
        // Looked up here: the skill may be added to the hero after its intake.
        if (!skill) skill = GetComponent<Skill>();
        if (skill && skill->IsSkilling()) return;
        Hero_TakeDamage::TakeDamage(damager);
    }
};
