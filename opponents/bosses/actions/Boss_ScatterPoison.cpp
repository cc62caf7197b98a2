/*
 * Checks every frame how far the boss has come from its last pool and how long ago that was, and
 * lays a new pool when either passes its limit. The pool lives as long as the standing interval,
 * so a still boss renews it about when it runs out.
 */
#include "opponents/bosses/actions/Boss_ScatterPoison.h"

#include "battle/projectiles/Burn.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "opponents/bosses/BossSetUp.h"

void Boss_ScatterPoison::Update() {
    const engine::Vector3 p = transform().position();
    const float moved = engine::Vector2::Distance({p.x, p.y}, {pointCurrent.x, pointCurrent.y});
    if (moved > kPoolRange || t > kPoolSeconds) {
        t = 0.0f;
        // Must come before Scatter, which lays the pool at pointCurrent.
        pointCurrent = p;
        Scatter();
    }
    t += engine::Time::deltaTime();
}

void Boss_ScatterPoison::Scatter() {
    Burn* burn = BossSetUp::Take<Burn>(*this, poisonSource, pointCurrent);
    if (!burn) return;
    burn->damager = Damager{.damage = damage, .taker = this};
    burn->layerTarget = layerTarget;
    burn->Range = kPoolRange;
    burn->timeLife = kPoolSeconds;
    burn->Action();
}
