#pragma once
// A contact-damage area on the hero's side: whatever stands in its collider is hit on a tick.
#include <cstdint>
#include <vector>

#include "battle/damage/IObjectInit.h"
#include "engine/object/Behaviour.h"

namespace engine {
class Collider2D;
}

class Hero_AttackCollision : public engine::Behaviour, public IObjectInit {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        float damage = 0.0f;
        float timeAttack = 0.1f;
    };
    void Apply(const Def& def) {
        layerTarget = def.layerTarget;
        damage = def.damage;
        timeAttack = def.timeAttack;
    }

    std::uint32_t layerTarget = 0;
    float damage = 0.0f;
    // Seconds between ticks.
    float timeAttack = 0.1f;
    float t = 0.0f;

    void OnObjectInited() override { t = 0.0f; }
    void Update() override;

private:
    void HitAll(bool withTriggers);
    engine::NotCopied<std::vector<engine::Collider2D*>> found_;
};
