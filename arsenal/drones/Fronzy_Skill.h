#pragma once
// Fronzy's skill: a ring that grows from the drone at 10 units a second out to the level's
// `rangeFreezeSkill`, freezing for `timeFreezeSkill` and hitting every target it reaches, each
// once per cast; at its full size it stays on show for a second. A ring of size 0 shows for that
// second and reaches nothing.
#include <vector>

#include "arsenal/drones/Drone_Skill.h"
#include "arsenal/drones/Fronzy_Skill_FindTarget.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Fronzy_Skill : public Drone_Skill {
public:
    struct Def {
        engine::GameObject* freezeObj = nullptr;
    };
    void Apply(const Def& def) { freezeObj = def.freezeObj; }

    static constexpr float kGrowth = 10.0f;
    static constexpr float kShowAtFull = 1.0f;

    engine::Ref<engine::GameObject> freezeObj;
    engine::Ref<Fronzy_Skill_FindTarget> findTarget;
    // Reached by the running cast.
    std::vector<engine::Ref<engine::GameObject>> targets;

    // One step of the ring at that radius.
    void Freeze(float radius);

    void Awake() override;

protected:
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;

private:
    bool Reached(const engine::GameObject& o) const;
    static engine::Routine IERing(Fronzy_Skill* self);
};
