#pragma once
// What a blade that the hero carries does to whatever it touches: a hit only on the target
// layers, through the target's IDamageable, with the blade's own packet (shared by every contact
// until the blade is given a new one); a pooled hit effect on the target, fitted to a circle
// collider (radius / 0.15, the effect's own size); a sound that never plays over itself; and a
// push away from the hero, only for targets with a body.
#include <cstdint>
#include <string_view>

#include "battle/damage/Damager.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class ContactHit {
public:
    struct Blow {
        std::uint32_t layerTarget = 0;
        engine::TemplateRef hitSource{};
        std::string_view sound{};
        // The push comes from here (the hero); none when it stands on the target.
        engine::Vector3 from{};
        float force = 0.0f;
    };
    // Whether the collider was on the target layers (and so was hit).
    static bool Strike(engine::Collider2D& other, Damager& packet, const Blow& blow);
    // The pooled hit effect on `target`, fitted to `shape` when that is a circle, else at its own
    // size. Nothing without a source.
    static void Mark(const engine::TemplateRef& hitSource, engine::GameObject& target, const engine::Collider2D* shape);

    // The circle radius an effect of scale 1 covers.
    static constexpr float kEffectRadius = 0.15f;
};
