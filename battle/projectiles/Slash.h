#pragma once
// A slash wave: it runs `Range` along its direction, growing from a fifth of its size to its full
// size over the first half of its path, and hits everything it passes.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/movement/PointerMovement.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Slash : public engine::Behaviour, public IDamageable {
public:
    Damager damager;
    std::uint32_t layerTarget = 0;
    float Range = 1.0f;
    float size = 1.0f;
    engine::Vector3 root;
    // The path the growth is measured on; never below half a unit, so a short slash still shows.
    float distance = 0.5f;
    engine::Ref<PointerMovement> movement;

    void Fire(const engine::Vector2& dir);
    void TakeDamage(Damager*) override;
    // The scale at a point of the path.
    float ScaleAt(const engine::Vector3& position) const;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
