/*
 * Runs the attack loop that vehicle weapons share. Awake copies the weapon's stats from the table
 * held by a parent, OnObjectInited starts the loop, and the loop hands each target to the derived
 * class's Attack. Weapons whose effect waits for an animation call ListenAttack to have OnEvent
 * run.
 */
#include "arsenal/vehicles/Vehicle_Attack.h"

#include "arsenal/kit/TargetPick.h"
#include "arsenal/vehicles/VehicleAnimation.h"
#include "arsenal/vehicles/Vehicle_HellFire.h"
#include "core/helpers/GameExtension.h"
#include "core/tables/VehicleDatabase.h"
#include "core/tables/vehicles/Vehicle_Data.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/log/Log.h"

namespace {
constexpr const char* kLoopName = "Vehicle_Attack.loop";
}

void Vehicle_Attack::Awake() {
    hellFire = GetComponent<Vehicle_HellFire>();
    const auto* holder = gameObject().GetComponentInParent<Vehicle_Data>(true);
    const VehicleDatabase* table = holder ? holder->database : nullptr;
    if (!table) {
        engine::LogError("{}: a vehicle weapon without its table does nothing", gameObject().Path());
        return;
    }
    const std::unique_ptr<VehicleData> record = table->GetData();
    // The stats are copied because the record is freed when Awake returns. A record of another
    // type leaves data at its defaults and skips OnLevelData.
    if (const auto* stats = dynamic_cast<const VehicleRangeFields*>(record.get())) {
        data = *stats;
        OnLevelData(*record);
    } else {
        engine::LogError("{}: the table's stats are not those of an aiming weapon", gameObject().Path());
    }
}

engine::Vector2 Vehicle_Attack::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

// Checked at each call, so a change of IsHellFire counts from the next wait, not the one already
// running.
float Vehicle_Attack::timeAttack() const {
    const Vehicle_HellFire* fire = hellFire.Get();
    return data.timeAttack * (fire && fire->IsHellFire ? kHellFireRate : 1.0f);
}

Damager Vehicle_Attack::damager() { return Damager{.damage = data.damage * VehicleAnimation::Power(), .taker = this}; }

// Stopping first keeps a repeated call from running two loops at once, which would double the
// attacks. An inactive weapon ends up with no loop.
void Vehicle_Attack::OnObjectInited() {
    StopAllCoroutines();
    if (gameObject().activeInHierarchy()) StartCoroutine(kLoopName, IEAttack(this));
}

void Vehicle_Attack::ListenAttack() {
    skeletonAnimation = VehicleAnimation::Listen(*this, stateAttack, [this] { OnEvent(); });
}

engine::Routine Vehicle_Attack::IEAttack(Vehicle_Attack* self) {
    for (;;) {
        // A target is attacked at once and Idle follows only after the full reload; without one,
        // the loop looks again after kLookAgain and calls neither.
        if (engine::GameObject* at = TargetPick::KeepOrRandom(self->target, *self)) {
            self->Attack(*at);
            co_await engine::WaitForSeconds(self->timeAttack());
            self->Idle();
        } else {
            co_await engine::WaitForSeconds(kLookAgain);
        }
    }
}
