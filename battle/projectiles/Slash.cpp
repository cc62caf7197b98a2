/*
 * Moves a wave along a direction and scales it by the distance from its starting point. Awake
 * hooks the scaling into the movement, and Fire sets the start and path length that this scaling
 * reads. Arrival or damage of any amount switches it off, while hitting a target does not.
 */
#include "battle/projectiles/Slash.h"

#include <algorithm>

#include "battle/projectiles/ProjectileHit.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"

void Slash::Awake() {
    movement = gameObject().GetComponent<PointerMovement>();
    if (!movement) {
        engine::LogError("Slash '{}' has no PointerMovement and cannot fly", gameObject().name);
        return;
    }
    movement->next = [this](const engine::Vector3& p) {
        const float s = ScaleAt(p);
        transform().SetLocalScale(engine::Vector3(s, s, s));
    };
}

float Slash::ScaleAt(const engine::Vector3& position) const {
    const float travelled = engine::Vector3::Distance(position, root);
    // With size 2 and distance 4 the scale is 0.4 at the start, 1.2 after one unit and 2 from two
    // units on.
    return size * (0.2f + 0.8f * std::min(2.0f * travelled / distance, 1.0f));
}

void Slash::Fire(const engine::Vector2& dir) {
    engine::Transform& t = transform();
    // Both values must be set before ScaleAt, or a reused slash would be measured from its last
    // flight.
    root = t.position();
    distance = std::max(Range, 0.5f);
    const float s = ScaleAt(root);
    t.SetLocalScale(engine::Vector3(s, s, s));
    t.SetUp(engine::Vector3(dir.x, dir.y, 0.0f));
    if (!movement) return;
    // The flight is `Range` long only when `dir` has unit length.
    movement->SetDestination(root + engine::Vector3(dir.x, dir.y, 0.0f) * Range,
                             [this] { gameObject().SetActive(false); });
}

void Slash::TakeDamage(Damager*) { gameObject().SetActive(false); }

void Slash::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!gameObject().activeInHierarchy()) return;
    if (ProjectileHit::Hit(other, layerTarget, damager)) {
        ProjectileHit::Push(other, movement ? movement->direction : engine::Vector2::zero, 200.0f);
    }
}
