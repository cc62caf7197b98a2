/*
 * Flies a pooled shot from Fire to its goal, with PointerMovement moving it and reporting each
 * position to Grow. A trigger contact that ProjectileHit accepts either sends the shot off again
 * through Fire, when it bounces and has a target, or switches it off. Update keeps a bouncing
 * shot's target and ends the flight at the goal.
 */
#include "arsenal/heroes/woodie/BulletTriggerWoodie.h"

#include <algorithm>

#include "arsenal/kit/Facing.h"
#include "arsenal/kit/TargetPick.h"
#include "battle/projectiles/ProjectileHit.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"

void BulletTriggerWoodie::Awake() {
    pointerMovement = GetComponent<PointerMovement>();
    findTarget = GetComponent<Bullet_FindTarget>();
    if (findTarget) findTarget->Range = kSeek;
    if (!pointerMovement) engine::LogError("Woodie's shot '{}' has no PointerMovement and cannot fly", gameObject().name);
    if (PointerMovement* mover = pointerMovement.Get()) mover->next = [this](const engine::Vector3& at) { Grow(at); };
}

void BulletTriggerWoodie::Fire(const engine::Vector2& d) {
    root = transform().position();
    distance = kGrowth;
    posGoal = root + engine::Vector3(d.x, d.y, 0.0f);
    if (PointerMovement* mover = pointerMovement.Get()) mover->SetDestination(posGoal);
    transform().SetRotation(Facing::UpAlong(d));
    // Puts the shot at its starting size and turns the trail on before the first move; a bounce
    // therefore shrinks it again.
    Grow(root);
}

void BulletTriggerWoodie::Grow(const engine::Vector3& at) {
    // With `distance` 0.5 the size is 0.2 at the root, 0.6 after 0.125 units and 1 from 0.25 units
    // on.
    const float grown = std::min(2.0f * (at - root).magnitude() / distance, 1.0f) * 0.8f + 0.2f;
    transform().SetLocalScale(engine::Vector3(grown, grown, grown));
    if (engine::TrailRenderer* trail = trailRenderer.Get()) {
        trail->SetEnabled(true);
        trail->time = kTrailTime;
    }
}

void BulletTriggerWoodie::OnDisable() {
    // Emptied here so that the next flight from the pool does not draw a streak from the old place
    // to the new one.
    if (engine::TrailRenderer* trail = trailRenderer.Get()) {
        trail->time = 0.0f;
        trail->Clear();
        trail->SetEnabled(false);
    }
}

void BulletTriggerWoodie::Update() {
    // Only a bouncing shot ever flies at its target; a straight one spares the search of the field.
    if (Bullet_FindTarget* finder = findTarget.Get(); finder && canBounchy) TargetPick::KeepOrRandom(target, *finder);
    if ((transform().position() - posGoal).sqrMagnitude() < 1e-10f) gameObject().SetActive(false);
}

void BulletTriggerWoodie::OnTriggerEnter2D(engine::Collider2D& other) {
    // Contacts of one step arrive together; one that ended the shot ends the rest.
    if (!gameObject().activeInHierarchy()) return;
    // A contact that is not accepted changes nothing, and the shot flies on through it.
    if (!ProjectileHit::Hit(other, layerTarget, damager)) return;
    if (canBounchy && target) {
        const engine::Vector3 at = transform().position();
        const engine::Vector3 to = target->transform().position();
        // The offset is not lengthened, so the new goal is the spot where the target stands now;
        // the shot ends there if it meets nothing.
        Fire(engine::Vector2(to.x - at.x, to.y - at.y));
    } else {
        gameObject().SetActive(false);
    }
    const engine::Vector2 heading = pointerMovement ? pointerMovement->direction : engine::Vector2::zero;
    ProjectileHit::Push(other, heading, kPush);
}
