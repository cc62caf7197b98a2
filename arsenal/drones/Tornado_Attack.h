#pragma once
// Tornado's basic attack: a storm sent at the target that blows through everything on its way.
#include "arsenal/drones/Drone_Attack.h"
#include "engine/assets/Templates.h"

class Tornado_Attack : public Drone_Attack {
public:
    struct Def {
        engine::TemplateRef tornadoStormSource{};
        engine::Transform* body = nullptr;
        engine::Transform* bodySkeleton = nullptr;
    };
    void Apply(const Def& def) {
        tornadoStormSource = def.tornadoStormSource;
        body = def.body;
        bodySkeleton = def.bodySkeleton;
    }

    engine::TemplateRef tornadoStormSource{};

protected:
    void Release(engine::GameObject& at) override;
};
