/*
 * Keeps a stretched picture between a fixed root point and a moving target. Fire sets both ends,
 * Place lays the beam anew each frame, and Hit deals the damage, then makes the struck target's
 * position the new root or switches the beam off.
 */
#include "arsenal/kit/ChainBeam.h"

#include "battle/damage/IDamageable.h"
#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"

engine::Vector2 ChainBeam::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

void ChainBeam::Fire(const engine::Transform& rootAt, engine::GameObject& to) { Fire(rootAt.position(), to); }

void ChainBeam::Fire(const engine::Vector3& rootPoint, engine::GameObject& to) {
    root = rootPoint;
    target = &to;
    Place();
}

void ChainBeam::Place() {
    const engine::GameObject* to = target.Get();
    if (!to) return;
    const engine::Vector3 end = to->transform().position();
    GameExtension::LookAt(transform(), engine::Vector2::right, end);
    transform().SetPosition((root + end) * 0.5f);
    const float length = engine::Vector2::Distance(GameExtension::ToPosition2D(root), GameExtension::ToPosition2D(end));
    // A target 5.12 units away gives an x scale of 2.
    transform().SetLocalScale(engine::Vector3(length / kPictureLength, height, 1.0f));
}

void ChainBeam::Hit() {
    engine::GameObject* hit = target.Get();
    if (hit) {
        if (auto* damageable = hit->GetComponent<IDamageable>()) damageable->TakeDamage(&damager);
    }
    // The search is centred on the beam itself, which stays at the old midpoint until Place runs
    // after the jump.
    engine::GameObject* next = spread > 0 && hit ? FindTarget() : nullptr;
    if (!next) {
        gameObject().SetActive(false);
        return;
    }
    --spread;
    root = hit->transform().position();
    target = next;
    Place();
}
