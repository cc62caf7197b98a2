/*
 * Repeats a weapon's animated act for a vehicle that needs no target. Awake gathers the hell fire
 * component, the animator and the level's stats. OnObjectInited then starts a loop that plays the
 * attack animation and waits out the rhythm, while the effect itself comes through OnEvent when
 * the animation raises its event.
 */
#include "arsenal/vehicles/Vehicle_Auto_Attack.h"

#include "arsenal/vehicles/VehicleAnimation.h"
#include "arsenal/vehicles/Vehicle_Attack.h"
#include "arsenal/vehicles/Vehicle_HellFire.h"
#include "core/tables/VehicleDatabase.h"
#include "core/tables/vehicles/Vehicle_Data.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace {
constexpr const char* kLoopName = "Vehicle_Auto_Attack.loop";
}

void Vehicle_Auto_Attack::Awake() {
    hellFire = GetComponent<Vehicle_HellFire>();
    skeletonAnimation = VehicleAnimation::Listen(*this, stateAttack, [this] { OnEvent(); });
    const auto* holder = gameObject().GetComponentInParent<Vehicle_Data>(true);
    const VehicleDatabase* table = holder ? holder->database : nullptr;
    const std::unique_ptr<VehicleData> record = table ? table->GetData() : nullptr;
    // A null record casts to null too, so a missing table and a record of another kind both end in
    // the log with `data` left at its defaults.
    if (const auto* stats = dynamic_cast<const VehicleAutoFields*>(record.get())) {
        data = *stats;
        OnLevelData(*record);
    } else {
        engine::LogError("{}: a vehicle without its table, or of another kind, does nothing", gameObject().Path());
    }
}

float Vehicle_Auto_Attack::timeAttack() const {
    const Vehicle_HellFire* fire = hellFire.Get();
    // Worked out anew at each call: a timeAttack of 5 gives 5 s, or 0.5 s while the flag is up.
    return data.timeAttack * (fire && fire->IsHellFire ? Vehicle_Attack::kHellFireRate : 1.0f);
}

void Vehicle_Auto_Attack::OnObjectInited() {
    // Without this a second call, such as the one from HellFire, would leave two loops running
    // side by side.
    StopAllCoroutines();
    if (gameObject().activeInHierarchy()) StartCoroutine(kLoopName, IEAttack(this));
}

void Vehicle_Auto_Attack::Attack() {
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) VehicleAnimation::Play(*skeleton, stateAttack);
}

engine::Routine Vehicle_Auto_Attack::IEAttack(Vehicle_Auto_Attack* self) {
    for (;;) {
        self->Attack();
        // A table that leaves the rhythm at 0 must not hold the frame for ever.
        if (self->timeAttack() > 0.0f) {
            co_await engine::WaitForSeconds(self->timeAttack());
        } else {
            co_await engine::NextFrame();
        }
    }
}
