/*
 * Handles one contact in a fixed order: layer test, damage, effect, sound, push. Strike does it
 * all and returns the outcome of the layer test alone; Mark is the effect step and can be used
 * without a collider.
 */
#include "arsenal/kit/ContactHit.h"

#include "battle/damage/IDamageable.h"
#include "core/audio/AudioManager.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

bool ContactHit::Strike(engine::Collider2D& other, Damager& packet, const Blow& blow) {
    if (!GameExtension::EqualsLayer(other, blow.layerTarget)) return false;
    engine::GameObject& target = other.gameObject();
    // A target without IDamageable takes no damage but still gets the effect, sound and push.
    if (auto* damageable = target.GetComponent<IDamageable>()) damageable->TakeDamage(&packet);
    const engine::Vector3 at = target.transform().position();
    Mark(blow.hitSource, target, &other);
    if (!blow.sound.empty()) AudioManager::PlaySoundStatic(blow.sound);
    if (engine::Rigidbody2D* body = other.attachedRigidbody(); body && blow.force != 0.0f) {
        const engine::Vector2 d(at.x - blow.from.x, at.y - blow.from.y);
        // The direction is normalised, so the push is equally strong at any distance.
        if (d.magnitude() >= 0.00001f) body->AddForce(d.normalized() * blow.force);
    }
    return true;
}

void ContactHit::Mark(const engine::TemplateRef& hitSource, engine::GameObject& target, const engine::Collider2D* shape) {
    if (!hitSource) return;
    engine::GameObject* effect = PoolingManager::GetObjectPooled(hitSource, target.transform().position());
    if (!effect) return;
    const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(shape);
    // The scale is written even when it is 1, because a pooled effect may keep its last size. A
    // circle of radius 0.3 gives 2.
    effect->transform().SetLocalScale(engine::Vector3::one * (circle ? circle->radius() / kEffectRadius : 1.0f));
}
