/*
 * Raises a flag for a time and restarts the weapon loops, which read it for their rhythm.
 */
#include "arsenal/vehicles/Vehicle_HellFire.h"

#include "arsenal/vehicles/Vehicle_Attack.h"
#include "arsenal/vehicles/Vehicle_Auto_Attack.h"

void Vehicle_HellFire::Awake() {
    auto_Attack = GetComponent<Vehicle_Auto_Attack>();
    attack = GetComponent<Vehicle_Attack>();
}

void Vehicle_HellFire::HellFire(float time) {
    // Drops the earlier timer, which would otherwise lower the flag before the new time is up.
    StopAllCoroutines();
    StartCoroutine(IEHellFire(this, time));
    if (Vehicle_Auto_Attack* a = auto_Attack.Get()) a->OnObjectInited();
    if (Vehicle_Attack* a = attack.Get()) a->OnObjectInited();
}

engine::Routine Vehicle_HellFire::IEHellFire(Vehicle_HellFire* self, float time) {
    self->IsHellFire = true;
    co_await engine::WaitForSeconds(time);
    self->IsHellFire = false;
}
