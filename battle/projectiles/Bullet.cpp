/*
 * Leaves the flight to PointerMovement and the damage to ProjectileHit, and reacts to trigger
 * contacts in between. The callback given to FireStraight, a blocking contact and TakeDamage all
 * end the bullet the same way, by switching its object off.
 */
#include "battle/projectiles/Bullet.h"

#include "battle/damage/ISlow.h"
#include "battle/projectiles/ProjectileHit.h"
#include "core/helpers/GameExtension.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"

void Bullet::Awake() {
    movement = gameObject().GetComponent<PointerMovement>();
    if (!movement) engine::LogError("Bullet '{}' has no PointerMovement and cannot fly", gameObject().name);
}

void Bullet::Fire(const engine::Vector3& point) {
    ProjectileHit::FireStraight(transform(), movement.Get(), point, [this] { gameObject().SetActive(false); });
}

void Bullet::TakeDamage(Damager*) { gameObject().SetActive(false); }

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    // Contacts of one step arrive together; one that ended the bullet ends the rest.
    if (!gameObject().activeInHierarchy()) return;
    // Slowing and pushing follow only a contact that Hit reports as true.
    if (ProjectileHit::Hit(other, layerTarget, damager)) {
        if (isSlow) {
            if (auto* slow = other.gameObject().GetComponent<ISlow>()) slow->Slow(2.0f, 0.2f);
        }
        ProjectileHit::Push(other, movement ? movement->direction : engine::Vector2::zero, force * 40.0f);
    }
    // Tested after the hit, so a collider on both masks is hit before it ends the bullet.
    if (movement && movement->useBlock && GameExtension::EqualsLayer(other, movement->layerBlock)) {
        gameObject().SetActive(false);
    }
}
