#pragma once
// A revival clears the ground around the hero, so it does not fall again on the spot.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Hero_Reborn : public engine::Behaviour {
public:
    struct Def {
        engine::GameObject* rebornForceObj = nullptr;
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) {
        rebornForceObj = def.rebornForceObj;
        layerTarget = def.layerTarget;
    }

    static constexpr float kRange = 10.0f;
    static constexpr float kDamage = 5000.0f;
    static constexpr float kForce = 5000.0f;

    engine::Ref<engine::GameObject> rebornForceObj;
    std::uint32_t layerTarget = 0;

    void Reborn();
};
