#pragma once
// A poison trail: the boss that carries it leaves a pool behind every unit it moves, and one
// every 15 s while it stands still. It runs whenever the boss is in play, apart from its moves.
// Shared, so its pools hit raw.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class Boss_ScatterPoison : public engine::Behaviour {
public:
    static constexpr float kPoolSeconds = 15.0f;
    static constexpr float kPoolRange = 1.0f;

    struct Def {
        engine::TemplateRef poisonSource{};
        std::uint32_t layerTarget = 0;
        float damage = 0.0f;
    };
    void Apply(const Def& def) {
        poisonSource = def.poisonSource;
        layerTarget = def.layerTarget;
        damage = def.damage;
    }

    engine::TemplateRef poisonSource;
    std::uint32_t layerTarget = 0;
    // No default: a template that leaves it unset lays harmless pools.
    float damage = 0.0f;
    // Where the last pool was laid.
    engine::Vector3 pointCurrent;
    // Seconds since the last pool.
    float t = 0.0f;

    void Update() override;

private:
    void Scatter();
};
