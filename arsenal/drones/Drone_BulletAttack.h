#pragma once
// The plain shooting drones' basic attack (Bat and Craze shoot alike): one straight bullet from
// the drone at the target, on the finder's layers, with the basic packet.
#include "arsenal/drones/Drone_Attack.h"
#include "engine/assets/Templates.h"

class Drone_BulletAttack : public Drone_Attack {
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
