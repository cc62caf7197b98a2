#pragma once
// Coron's skill: from the cast's animation event it heals the hero at once and then every second
// while the level's `timeSkill` lasts (3.5 s: at 0, 1, 2 and 3 s), by `damageHeal` raised by the
// drone skill upgrade. A new cast ends the heal still running; its own starts on its event.
#include "arsenal/drones/Drone_Skill.h"

class Coron_Skill : public Drone_Skill {
public:
    static constexpr float kStep = 1.0f;
    static constexpr const char* kSound = "heal";

    void Action() override;
    // One heal of the hero in play.
    void Heal();

protected:
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;

private:
    static engine::Routine IEHeal(Coron_Skill* self);
};
