/*
 * Counts a timer down by frame time and switches its object off at zero.
 */
#include "arsenal/vehicles/VehicleCoolDown.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void VehicleCoolDown::Update() {
    timing -= engine::Time::deltaTime();
    if (timing <= 0.0f) gameObject().SetActive(false);
}
