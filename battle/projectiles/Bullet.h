#pragma once
// The shared straight bullet: it passes through its targets, hitting each one it touches with the
// shooter's one packet, and ends on arrival, on a blocking collider, or when it is shot down.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/movement/PointerMovement.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Bullet : public engine::Behaviour, public IDamageable {
public:
    struct Def {
        float force = 2.0f;
        bool isSlow = false;
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) {
        force = def.force;
        isSlow = def.isSlow;
        layerTarget = def.layerTarget;
    }

    Damager damager;
    std::uint32_t layerTarget = 0;
    float force = 2.0f;
    // Slows what accepts slowing (the hero) on each hit.
    bool isSlow = false;
    engine::Ref<PointerMovement> movement;

    // 20 units toward the point; a point where the bullet stands gives it nowhere to go.
    void Fire(const engine::Vector3& point);
    // Shot down.
    void TakeDamage(Damager* damager) override;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
