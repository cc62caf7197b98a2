/*
 * Runs a shell that flies straight, hurts and pushes targets on contact, and hatches enemies where
 * it breaks. Arrival or a blocking collider calls Break, which stops the flight and plays
 * stateAttack on track 1. A skeleton event raised by that animation then deactivates the shell and
 * spawns from listEnemySources. The listener added in Awake is the only link between the break and
 * the spawn.
 */
#include "opponents/bosses/projectiles/BulletSpawner.h"

#include "battle/damage/ObjectInit.h"
#include "battle/projectiles/ProjectileHit.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/animation/TrackEntry.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"

void BulletSpawner::Awake() {
    pointerMovement = gameObject().GetComponent<PointerMovement>();
    if (!pointerMovement) engine::LogError("BulletSpawner '{}' has no PointerMovement and cannot fly", gameObject().name);
    skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        // This hears events from whatever the skeleton plays, so the handler filters on the
        // animation name.
        skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
            AnimationState_Event(entry, e);
        });
    } else {
        engine::LogError("BulletSpawner '{}' has no skeleton and never hatches", gameObject().name);
    }
}

void BulletSpawner::Fire(const engine::Vector3& point) {
    const engine::Vector2 dir = ProjectileHit::PlanarDirection(transform().position(), point);
    if (!pointerMovement) return;
    // The point sets only the heading, not the distance: fired from (0, 0) toward (3, 0), the
    // shell heads for (20, 0).
    pointerMovement->SetDestination(transform().position() + engine::Vector3(dir.x, dir.y, 0.0f) * 20.0f, [this] { Break(); });
}

void BulletSpawner::DestroyBullet() { gameObject().SetActive(false); }

void BulletSpawner::Break() {
    // It hatches where it broke, not further along a flight that no wall clamped.
    if (pointerMovement) pointerMovement->Stop();
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    if (!skeleton) return;
    engine::AnimationState& state = skeleton->state();
    const float duration = state.SetAnimation(1, stateAttack, false).duration();
    // The delay equals the attack's length, so track 1 is emptied only once the attack has played
    // through.
    state.AddEmptyAnimation(1, 0.0f, duration);
}

void BulletSpawner::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!gameObject().activeInHierarchy()) return;
    const engine::Vector2 direction = pointerMovement ? pointerMovement->direction : engine::Vector2::zero;
    if (ProjectileHit::Hit(other, layerTarget, damager)) ProjectileHit::Push(other, direction, 200.0f);
    if (pointerMovement && GameExtension::EqualsLayer(other, pointerMovement->layerBlock)) Break();
}

void BulletSpawner::AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData&) {
    // The first event of the break ends the shell; later ones of the same step find it gone.
    if (entry.animationName() != stateAttack || !gameObject().activeInHierarchy()) return;
    DestroyBullet();
    const engine::Vector3 at = transform().position();
    for (const engine::TemplateRef& source : listEnemySources) {
        engine::GameObject* enemy = PoolingManager::GetObjectPooled(source, at);
        // A source that yields nothing is skipped, and the rest of the list still hatches at the
        // same spot.
        if (!enemy) continue;
        if (auto* init = enemy->GetComponent<ObjectInit>()) init->InitObject();
    }
}
