#pragma once
// Craze's skill: one heavy shell at the nearest enemy within 27 of the drone; with none that near
// the cast is spent on nothing. Its finder is its own, so the skill's reach never bounds the
// basic attack.
#include <cstdint>

#include "arsenal/drones/Drone_FindTarget.h"
#include "arsenal/drones/Drone_Skill.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"

class Craze_Skill : public Drone_Skill {
public:
    struct Def {
        engine::TemplateRef bulletObj{};
        std::uint32_t layerTarget = 0;
        Drone_FindTarget* findTarget = nullptr;
    };
    void Apply(const Def& def) {
        bulletObj = def.bulletObj;
        layerTarget = def.layerTarget;
        findTarget = def.findTarget;
    }

    static constexpr float kRange = 27.0f;

    engine::TemplateRef bulletObj{};
    std::uint32_t layerTarget = 0;
    engine::Ref<Drone_FindTarget> findTarget;
    engine::Ref<engine::GameObject> target;

    void Update() override;

protected:
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
};
