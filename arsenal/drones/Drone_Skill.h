#pragma once
// The base of every drone's skill, cast from the drone skill button: the hero's skill voice when
// voices are on, then `stateSkill` once on track 2. The effect starts on that animation's own
// event, so it lands when the drone is seen casting; a cast with voices off acts all the same.
#include <string>

#include "arsenal/drones/Drone_Data.h"
#include "battle/damage/Damager.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class SkeletonAnimator;
class TrackEntry;
struct SkeletonEventData;
}  // namespace engine

class Drone_Skill : public engine::Behaviour {
public:
    static constexpr int kTrack = 2;
    static constexpr float kBlend = 0.2f;

    std::string stateSkill = "skill";
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<Drone_Data> data;

    virtual void Action();

    void Awake() override;

protected:
    Drone_Skill() = default;
    // The effect, on an event of the skill animation.
    virtual void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e) = 0;
    // A fresh packet of `damageSkill` and the drone skill upgrade, from this skill.
    Damager SkillDamager(float damageSkill);
    // Upgrades raise a skill's damage and its heal alike.
    static float SkillFactor();
};
