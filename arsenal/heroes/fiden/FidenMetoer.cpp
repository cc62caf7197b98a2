/*
 * Sends a pooled meteor to a point and, on arrival, deals one blast around the place where it then
 * is. Fire hands the landing to PointerMovement as a completion callback, and Land does the
 * damage, runs the caller's callback, spawns the explosion and switches the meteor off. The damage
 * packet has to be set before Fire.
 */
#include "arsenal/heroes/fiden/FidenMetoer.h"

#include <vector>

#include "battle/damage/IDamageable.h"
#include "battle/movement/PointerMovement.h"
#include "core/audio/AudioManager.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

void FidenMetoer::Awake() {
    movement = GetComponent<PointerMovement>();
    if (!movement) engine::LogError("meteor '{}' has no PointerMovement; it lands where it appears", gameObject().name);
}

engine::Vector2 FidenMetoer::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

void FidenMetoer::Fire(const engine::Vector3& point, float speed, std::function<void()> callback) {
    GameExtension::LookAt(transform(), engine::Vector2::down, point);
    PointerMovement* mover = movement.Get();
    if (!mover) {
        // With nothing to move it, the meteor lands within this very call, so the caller's
        // callback can run before Fire returns.
        Land(callback);
        return;
    }
    mover->speed = speed;
    mover->SetDestination(point, [this, callback = std::move(callback)] { Land(callback); });
}

void FidenMetoer::Land(const std::function<void()>& callback) {
    // Targets are held as references before any damage is dealt, so one destroyed by an earlier
    // hit is skipped rather than touched.
    std::vector<engine::Ref<engine::GameObject>> hit;
    for (engine::GameObject* o : FindTargets()) hit.emplace_back(o);
    for (const auto& o : hit) {
        if (auto* damageable = o ? o->GetComponent<IDamageable>() : nullptr) damageable->TakeDamage(&damager);
    }
    if (callback) callback();
    PoolingManager::GetObjectPooled(explosiveSource, transform().position());
    // Switched off only after the explosion has taken its position from this object.
    gameObject().SetActive(false);
    AudioManager::PlaySoundStatic("explosive");
}
