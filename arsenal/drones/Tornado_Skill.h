#pragma once
// Tornado's skill: `countTornadoSkill` storms leave the drone in evenly spaced directions, the
// first toward +x and the others counter-clockwise, each with a fresh skill packet.
#include <cstdint>

#include "arsenal/drones/Drone_Skill.h"
#include "engine/assets/Templates.h"

class Tornado_Skill : public Drone_Skill {
public:
    struct Def {
        engine::TemplateRef tornadoStormSource{};
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) {
        tornadoStormSource = def.tornadoStormSource;
        layerTarget = def.layerTarget;
    }

    engine::TemplateRef tornadoStormSource{};
    std::uint32_t layerTarget = 0;

protected:
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
};
