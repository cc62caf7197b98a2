/*
 * Runs one arrow from Fire to its return to the pool: a coroutine waits out the delay, hands the
 * landing point to the PointerMovement found in Awake, and Land follows as the arrival callback.
 */
#include "arsenal/heroes/woodie/ArrowArea.h"

#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

void ArrowArea::Awake() {
    pointerMovement = GetComponent<PointerMovement>();
    if (!pointerMovement) engine::LogError("the rain's arrow '{}' has no PointerMovement and cannot fall", gameObject().name);
}

void ArrowArea::Fire(const engine::Vector3& point, float delay) { StartCoroutine(IEFire(this, point, delay)); }

engine::Routine ArrowArea::IEFire(ArrowArea* self, engine::Vector3 point, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (PointerMovement* mover = self->pointerMovement.Get()) {
        mover->SetDestination(point, [self] { self->Land(); });
    } else {
        // Without a mover the arrow lands where it hangs, so it still leaves the scene.
        self->Land();
    }
}

void ArrowArea::Land() {
    PoolingManager::GetObjectPooled(collisionSource, transform().position());
    GameExtension::SetOff(gameObject(), 0.0f, 0.0f);
}
