/*
 * Flies straight until it touches a collider on the movement's blocking layers, then damages
 * whatever FindTargets returns, spawns the explosion and switches itself off. The callback given
 * to FireStraight only switches the object off, so an end by that route hurts nobody.
 */
#include "battle/projectiles/BulletAOE.h"

#include "battle/damage/IDamageable.h"
#include "battle/projectiles/ProjectileHit.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"

void BulletAOE::Awake() {
    movement = gameObject().GetComponent<PointerMovement>();
    if (!movement) engine::LogError("BulletAOE '{}' has no PointerMovement and cannot fly", gameObject().name);
}

engine::Vector2 BulletAOE::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

void BulletAOE::Fire(const engine::Vector3& point) {
    ProjectileHit::FireStraight(transform(), movement.Get(), point, [this] { gameObject().SetActive(false); });
}

void BulletAOE::OnTriggerEnter2D(engine::Collider2D& other) {
    // A second contact in the same step would explode again.
    if (!gameObject().activeInHierarchy()) return;
    // Touching a target outside the blocking layers does nothing, and useBlock is not asked here.
    if (!movement || !GameExtension::EqualsLayer(other, movement->layerBlock)) return;
    for (engine::GameObject* target : FindTargets()) {
        // The targets share the one packet.
        if (auto* damageable = target->GetComponent<IDamageable>()) damageable->TakeDamage(&damager);
    }
    if (engine::GameObject* boom = PoolingManager::GetObjectPooled(explosiveSource, transform().position())) {
        // Ties the size of the effect to Range.
        boom->transform().SetLocalScale(engine::Vector3(Range, Range, Range));
    }
    gameObject().SetActive(false);
}
