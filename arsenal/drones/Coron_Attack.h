#pragma once
// Coron's basic attack: a chained lightning from its emitter to the target, which jumps on to
// enemies near each link.
#include "arsenal/drones/Drone_Attack.h"
#include "engine/assets/Templates.h"

class Coron_Attack : public Drone_Attack {
public:
    struct Def {
        engine::TemplateRef lightningSource{};
        engine::Transform* posAttack = nullptr;
        engine::Transform* body = nullptr;
        engine::Transform* bodySkeleton = nullptr;
    };
    void Apply(const Def& def) {
        lightningSource = def.lightningSource;
        posAttack = def.posAttack;
        body = def.body;
        bodySkeleton = def.bodySkeleton;
    }

    engine::TemplateRef lightningSource{};
    engine::Ref<engine::Transform> posAttack;

protected:
    void Release(engine::GameObject& at) override;
};
