#pragma once
// Lays a handful of experience gems around the starting point, so the first level comes early.
#include "core/tables/NamedTemplate.h"
#include "engine/object/Behaviour.h"

class DiamondSpawner : public engine::Behaviour {
public:
    struct Def {
        NamedTemplate diamondSource;
    };
    void Apply(const Def& def) { diamondSource = def.diamondSource; }

    static constexpr int kCount = 10;
    // Gems lie within this distance of the origin on each axis.
    static constexpr float kSpread = 5.0f;

    NamedTemplate diamondSource;

    void Start() override;
};
