/*
 * Lays a trail of burning patches by distance, not by time. Update compares the car's place with
 * the last drop point while `action` is on, and Attack takes a patch from the pool and fills it
 * from the level's stats.
 */
#include "arsenal/vehicles/Vehicle_Burn_Attack.h"

#include "arsenal/vehicles/VehicleAnimation.h"
#include "battle/projectiles/Burn.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/VehicleDatabase.h"
#include "core/tables/vehicles/Vehicle_Data.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

void Vehicle_Burn_Attack::Awake() {
    const auto* holder = gameObject().GetComponentInParent<Vehicle_Data>(true);
    const VehicleDatabase* table = holder ? holder->database : nullptr;
    const std::unique_ptr<VehicleData> record = table ? table->GetData() : nullptr;
    if (const auto* stats = dynamic_cast<const VehicleBurnData*>(record.get())) {
        data = *stats;
    } else {
        engine::LogError("{}: a burn car without its burn table burns with the defaults", gameObject().Path());
    }
}

void Vehicle_Burn_Attack::Update() {
    if (!action) return;
    const engine::Vector3 at = transform().position();
    // Height is ignored and exactly 0.5 drops nothing. As `pos` starts at the origin, the first
    // patch falls once the car is farther than that from it.
    if (engine::Vector2::Distance({at.x, at.y}, {pos.x, pos.y}) <= kStep) return;
    pos = at;
    Attack();
}

void Vehicle_Burn_Attack::Attack() {
    engine::GameObject* o = PoolingManager::GetObjectPooled(burnSource, transform().position());
    auto* burn = o ? o->GetComponent<Burn>() : nullptr;
    if (!burn) return;
    burn->damager = Damager{.damage = data.damageBurn * VehicleAnimation::Power(), .taker = this};
    // Damage, radius and life time are filled in before Action starts the patch.
    burn->Range = kRange;
    burn->timeLife = data.timeBurn;
    burn->Action();
}
