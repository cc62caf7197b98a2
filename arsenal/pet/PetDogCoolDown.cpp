/*
 * Reloads the countdown on every enable; without a database it starts at 0 and the first Update
 * switches the pet off.
 */
#include "arsenal/pet/PetDogCoolDown.h"

#include "core/tables/TalentDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void PetDogCoolDown::OnEnable() { timing = database ? database->timeLife : 0.0f; }

void PetDogCoolDown::Update() {
    timing -= engine::Time::deltaTime();
    if (timing <= 0.0f) gameObject().SetActive(false);
}
