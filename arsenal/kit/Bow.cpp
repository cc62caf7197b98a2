/*
 * Aims an archer's arm and looses its shots. Track runs once a frame and writes the weapon's own
 * fields through the references in Sight. Loose reads only the arm's present position and axes, so
 * shots go where the arm has turned so far, not straight to the aim point; `lookTarget` tells when
 * the two nearly agree.
 */
#include "arsenal/kit/Bow.h"

#include <cmath>

#include "arsenal/kit/Facing.h"
#include "arsenal/kit/TargetPick.h"
#include "battle/damage/Base_FindTarget.h"
#include "battle/projectiles/Bullet.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/time/Random.h"

void Bow::Track(const Sight& sight, engine::Transform& weapon, Base_FindTarget& finder, engine::GameObject* arm,
                engine::GameObject* figure, bool hold, float turn) {
    if (!hold) {
        const engine::Vector3 hero = TargetPick::HeroPosition(weapon);
        if (TargetPick::KeepOrNearest(sight.target, finder, GameExtension::ToPosition2D(hero))) {
            sight.pointAttack = sight.target->transform().position();
        }
    }
    if (!arm) return;
    // A target lost during a hold ends up here too. `isUp` and `lookTarget` are not written on
    // this path.
    if (!sight.target) {
        Facing::EaseLocalTo(arm->transform(), engine::Quaternion::identity, turn);
        return;
    }
    const engine::Vector3 at = weapon.position();
    if (figure) Facing::Mirror(figure->transform(), sight.pointAttack.x >= at.x);
    const float dy = sight.pointAttack.y - at.y;
    sight.isUp = dy > 0.0f ? 1 : (dy < 0.0f ? -1 : 0);
    const engine::Quaternion wanted = Facing::EaseUpToward(arm->transform(), sight.pointAttack, turn);
    // Compared after this frame's easing, against the rotation wanted rather than the one reached.
    sight.lookTarget = Facing::Within(arm->transform().rotation(), wanted);
}

int Bow::Loose(const engine::Transform& arm, const Volley& volley, const std::function<Damager()>& packet) {
    const engine::Vector3 p = arm.position();
    const engine::Vector3 u = arm.up();
    int flown = 0;
    for (int i = 0; i < volley.count; ++i) {
        const engine::Vector3 s =
            i == 0 ? engine::Vector3::zero : arm.right() * engine::Random::Range(-volley.spread, volley.spread);
        // With the arm upright and a sideways draw of 0.1, the shot aims 0.2 to the side and 2 up,
        // and starts about 0.04 to the side and 0.4 up.
        const engine::Vector3 q = p + (u + s) * kReach;
        const engine::Vector3 d = q - p;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        const engine::Vector3 from = length > kMuzzle ? p + d * (kMuzzle / length) : q;
        engine::GameObject* o = PoolingManager::GetObjectPooled(volley.source, from);
        auto* shot = o ? o->GetComponent<Bullet>() : nullptr;
        // A failed pooling costs only this one shot, and the returned count leaves it out.
        if (!shot) continue;
        shot->layerTarget = volley.layerTarget;
        // Each shot gets a packet of its own, set together with the layers before Fire sends it
        // off.
        shot->damager = packet();
        shot->Fire(q);
        ++flown;
    }
    return flown;
}
