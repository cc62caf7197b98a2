/*
 * Flies a pooled shot along its up axis until its life runs out, a hit ends it or it takes damage
 * itself; each of these ends by switching the object off.
 */
#include "arsenal/kit/BulletHeadogVehicle.h"

#include "battle/projectiles/ProjectileHit.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void BulletHeadogVehicle::OnEnable() {
    if (defaultTime == 0.0f) defaultTime = kDefaultLife;
    // Refilled at each enabling, since a reused shot comes back with its old count run down.
    time = defaultTime;
}

void BulletHeadogVehicle::Update() {
    transform().SetPosition(transform().position() + transform().up() * (speed * engine::Time::deltaTime()));
    time -= engine::Time::deltaTime();
    if (time <= 0.0f) DestroyBullet();
}

void BulletHeadogVehicle::TakeDamage(Damager*) { DestroyBullet(); }

void BulletHeadogVehicle::DestroyBullet() { gameObject().SetActive(false); }

void BulletHeadogVehicle::OnTriggerEnter2D(engine::Collider2D& other) {
    // Contacts of one step arrive together; the first hit of a single-hit shot ends the rest.
    if (!gameObject().activeInHierarchy()) return;
    // The hit is tested first, so a shot that flies on through still deals its damage.
    if (ProjectileHit::Hit(other, layerTarget, damager) && isHeadDog) DestroyBullet();
}
