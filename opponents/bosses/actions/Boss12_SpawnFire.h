#pragma once
// Boss 12's burning trail: a patch for every unit it moves, and a fresh one every 15 s while it
// stands, as the old one runs out.
#include <cstdint>

#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class Boss12_SpawnFire : public engine::Behaviour {
public:
    static constexpr float kStep = 1.0f;
    static constexpr float kLife = 15.0f;

    engine::TemplateRef fireSource;
    std::uint32_t layerTarget = 0;
    float damage = 1000.0f;
    engine::Vector3 pointCurrent{};
    float t = 0.0f;

    void Update() override;
};
