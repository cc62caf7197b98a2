#include "opponents/bosses/actions/Boss_ScatterPoison.h"

#include "battle/projectiles/Burn.h"
#include "core/pools/PoolingManager.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void Boss_ScatterPoison::Update() {
    const engine::Vector3 p = transform().position();
    const float moved = engine::Vector2::Distance({p.x, p.y}, {pointCurrent.x, pointCurrent.y});
    if (moved > kPoolRange || t > kPoolSeconds) {
        t = 0.0f;
        pointCurrent = p;
        Scatter();
    }
    t += engine::Time::deltaTime();
}

void Boss_ScatterPoison::Scatter() {
    engine::GameObject* pool = PoolingManager::GetObjectPooled(poisonSource, pointCurrent);
    if (!pool) return;
    auto* burn = pool->GetComponent<Burn>();
    if (!burn) {
        pool->SetActive(false);
        return;
    }
    burn->damager = Damager{.damage = damage, .taker = this};
    burn->layerTarget = layerTarget;
    burn->Range = kPoolRange;
    burn->timeLife = kPoolSeconds;
    burn->Action();
}
