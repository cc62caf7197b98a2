/*
 * Bends the ball's flight by laying a Bezier path from where it stands to the point and letting
 * PathMovement follow it. Awake connects the mover's speed and its steps to this object, and Fire
 * adds the path and the arrival callback. Explosive hurts and burns what is in range, then leaves
 * the blast and the switching off to DestroyObj, which by itself ends the ball without damage.
 */
#include "opponents/bosses/projectiles/BulletCurve.h"

#include "battle/damage/IBurn.h"
#include "battle/damage/IDamageable.h"
#include "core/helpers/Bezier.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

void BulletCurve::Awake() {
    pathMovement = gameObject().GetComponent<PathMovement>();
    if (!pathMovement) {
        engine::LogError("BulletCurve '{}' has no PathMovement and cannot fly", gameObject().name);
        return;
    }
    // Given as a function, so a speed set after Awake still counts.
    pathMovement->Speed = [this] { return speed; };
    pathMovement->onNext = [this](const engine::Vector3& next) { OnNext(next); };
}

engine::Vector2 BulletCurve::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

void BulletCurve::Fire(const engine::Vector3& point) {
    const engine::Vector3 s = transform().position();
    const engine::Vector2 d(point.x - s.x, point.y - s.y);
    const float length = d.magnitude();
    // The unit vector to the left of the flight; a zero length is caught before the division.
    const engine::Vector2 n = length <= 1e-5f ? engine::Vector2::zero : engine::Vector2(-d.y, d.x) / length;
    // The middle of the line, pushed sideways by curve; a negative value bends it right. From (0,
    // 0) to (10, 0) with curve 2 the control point is (5, 2).
    const engine::Vector3 c((s.x + point.x) / 2.0f + n.x * curve, (s.y + point.y) / 2.0f + n.y * curve, (s.z + point.z) / 2.0f);
    if (!pathMovement) return;
    pathMovement->SetPath(Bezier::GetBezier({s, c, point}, kStep), 0.0f, [this] { Explosive(); });
}

void BulletCurve::OnNext(const engine::Vector3& next) { GameExtension::LookAt(transform(), engine::Vector2::up, next); }

void BulletCurve::Explosive() {
    if (!gameObject().activeSelf()) return;
    for (engine::GameObject* target : FindTargets()) {
        if (auto* damageable = target->GetComponent<IDamageable>()) damageable->TakeDamage(&damager);
        if (auto* burn = target->GetComponent<IBurn>()) burn->Burn(kBurnSeconds);
    }
    DestroyObj();
}

void BulletCurve::DestroyObj() {
    if (!gameObject().activeSelf()) return;
    if (engine::GameObject* blast = PoolingManager::GetObjectPooled(explosiveSource, transform().position())) {
        // The blast is scaled to the range that was hurt.
        blast->transform().SetLocalScale(engine::Vector3(Range, Range, Range));
    }
    if (pathMovement) pathMovement->Stop();
    gameObject().SetActive(false);
}
