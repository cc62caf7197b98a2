/*
 * Turns the meteor to its landing point, hands the flight to PointerMovement and does the rest in
 * the callback on arrival, so nothing is hurt on the way down.
 */
#include "opponents/bosses/projectiles/Boss10_Metoer.h"

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"

void Boss10_Metoer::Awake() { movement = GetComponent<PointerMovement>(); }

void Boss10_Metoer::Fire(const engine::Vector3& position, float speed, std::function<void()> explosive) {
    // Its down axis points at the landing point.
    GameExtension::LookAt(transform(), engine::Vector2(0.0f, -1.0f), position);
    PointerMovement* mover = movement.Get();
    if (!mover) return;
    mover->speed = speed;
    // The callback takes over explosive, which must outlive this call until the landing; an empty
    // one is allowed.
    mover->SetDestination(position, [this, explosive = std::move(explosive)] { Land(explosive); });
}

void Boss10_Metoer::Land(const std::function<void()>& explosive) {
    for (engine::GameObject* target : FindTargets()) {
        if (auto* d = target->GetComponent<IDamageable>()) d->TakeDamage(&damager);
    }
    if (explosive) explosive();
    PoolingManager::GetObjectPooled(explosiveSource, transform().position());
    AudioManager::PlaySoundStatic("explosive");
    // Last, once the blast has been placed at the meteor's position.
    gameObject().SetActive(false);
}
