/*
 * Brings the hero back: switches its object on, runs the init hub, restarts the force effect and
 * shakes the camera, then sweeps a circle of kRange around the hero. What can take damage there is
 * hit and, if it has a rigid body, pushed away; the rest is switched off.
 */
#include "battle/hero/Hero_Reborn.h"

#include <vector>

#include "battle/camera/CameraVibrate.h"
#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/damage/ObjectInit.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

void Hero_Reborn::Reborn() {
    gameObject().SetActive(true);
    if (auto* hub = GetComponent<ObjectInit>()) hub->InitObject();
    if (rebornForceObj) {
        rebornForceObj->SetActive(false);
        rebornForceObj->SetActive(true);
    }
    CameraVibrate::Vibrate(1.0f);

    const engine::Vector3 p = transform().position();
    const engine::Vector2 centre{p.x, p.y};
    // Gathered first: a hit may switch objects off and change what the world holds.
    std::vector<engine::Ref<engine::GameObject>> found;
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(centre, kRange, layerTarget)) {
        found.emplace_back(&collider->gameObject());
    }
    for (const auto& ref : found) {
        engine::GameObject* target = ref.Get();
        // An earlier hit in this loop may already have removed this target or switched it off.
        if (!target || !target->activeInHierarchy()) continue;
        auto* damageable = target->GetComponent<IDamageable>();
        if (!damageable) {
            // Enemy bullets and the like simply vanish.
            target->SetActive(false);
            continue;
        }
        Damager hit{.damage = kDamage, .taker = this};
        damageable->TakeDamage(&hit);
        if (auto* body = target->GetComponent<engine::Rigidbody2D>()) {
            const engine::Vector3 q = target->transform().position();
            // Only the direction counts, so the push is equally strong at any distance: an offset
            // of (3, 4) becomes (0.6, 0.8) and a force of (3000, 4000).
            const engine::Vector2 away = engine::Vector2{q.x - p.x, q.y - p.y}.normalized();
            body->AddForce(away * kForce);
        }
    }
}
