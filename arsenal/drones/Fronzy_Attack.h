#pragma once
// Fronzy's basic attack: a freezing shot at the target that freezes what it passes for the
// level's `timeFreeze`.
#include "arsenal/drones/Drone_Attack.h"
#include "engine/assets/Templates.h"

class Fronzy_Attack : public Drone_Attack {
public:
    struct Def {
        engine::TemplateRef bulletSource{};
        engine::Transform* body = nullptr;
        engine::Transform* bodySkeleton = nullptr;
    };
    void Apply(const Def& def) {
        bulletSource = def.bulletSource;
        body = def.body;
        bodySkeleton = def.bodySkeleton;
    }

    engine::TemplateRef bulletSource{};

protected:
    void Release(engine::GameObject& at) override;
};
