/*
 * Parks pooled vehicles at the spawner's child points, one per round of an endless coroutine.
 * Start gathers the templates before launching it, and its first step, Init, fills the free points
 * and the allowance. Each Park then uses up one point and one unit of the allowance.
 */
#include "arsenal/vehicles/VehicleSpawner.h"

#include <algorithm>

#include "arsenal/kit/TargetPick.h"
#include "arsenal/vehicles/Vehicle_Charge.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/VehicleDatabase.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Random.h"

void VehicleSpawner::Awake() { Instance = this; }

void VehicleSpawner::OnDestroy() {
    // Clears the shared reference only if it is still this spawner, so a successor that has
    // already registered stays in place.
    if (Instance == this) Instance = nullptr;
}

void VehicleSpawner::Start() {
    // Every table, in list order: a table's level or coming-soon mark plays no part in play.
    vehiclesSource.clear();
    for (const VehicleDatabase* table : ResourcesData::GetVehicleDatabases()) {
        if (!table) continue;
        if (engine::TemplateRef source = table->GetSource()) vehiclesSource.push_back(source);
    }
    if (vehiclesSource.empty()) engine::LogError("VehicleSpawner: no vehicle table has a template; nothing parks");
    StartCoroutine(IESpawn(this));
}

// Vehicles still parked are switched off before the list forgets them, and every child point
// becomes free again.
void VehicleSpawner::Init() {
    max = kMax;
    for (const auto& parked : vehicles) {
        if (engine::GameObject* o = parked.Get()) o->SetActive(false);
    }
    vehicles.clear();
    childs.clear();
    for (engine::Transform* child : transform().children()) childs.emplace_back(child);
}

void VehicleSpawner::AddVehicle(engine::GameObject& vehicle) { vehicles.emplace_back(&vehicle); }

void VehicleSpawner::RemoveVehicle(engine::GameObject& vehicle) {
    std::erase_if(vehicles, [&vehicle](const auto& v) { return v.Get() == &vehicle; });
}

void VehicleSpawner::Park() {
    // Points destroyed meanwhile are dropped first, since the sort below reads each one's
    // position.
    std::erase_if(childs, [](const auto& c) { return !c; });
    if (childs.empty()) return;
    // The allowance and the point are spent before a vehicle is obtained, so a failed attempt
    // costs both. With no free point the method has already returned and costs nothing.
    --max;
    const engine::Vector3 hero = TargetPick::HeroPosition(transform());
    const engine::Vector2 from{hero.x, hero.y};
    std::stable_sort(childs.begin(), childs.end(), [&from](const auto& a, const auto& b) {
        const engine::Vector3 pa = a->position();
        const engine::Vector3 pb = b->position();
        return engine::Vector2::Distance(from, {pa.x, pa.y}) < engine::Vector2::Distance(from, {pb.x, pb.y});
    });
    const engine::Vector3 at = childs.front()->position();
    childs.erase(childs.begin());
    if (vehiclesSource.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(vehiclesSource.size()));
    engine::GameObject* vehicle = PoolingManager::GetObjectPooled(vehiclesSource[static_cast<std::size_t>(pick)], at);
    if (!vehicle) return;
    // A pooled vehicle may have been used before, so its charge is set up anew each time it parks.
    if (auto* charge = vehicle->GetComponent<Vehicle_Charge>()) charge->Init();
    AddVehicle(*vehicle);
}

engine::Routine VehicleSpawner::IESpawn(VehicleSpawner* self) {
    self->Init();
    for (;;) {
        // Once the allowance is spent the coroutine waits here rather than ending, and a later
        // Init sets it going again. With enough points the thirtieth vehicle comes after 29 waits
        // of 18 s, 522 s after the first.
        co_await engine::WaitUntil([self] { return self->max > 0; });
        self->Park();
        co_await engine::WaitForSeconds(kEvery);
    }
}
