#include "battle/hero/Hero_Heal.h"

#include "battle/damage/Base_Data.h"

void Hero_Heal::Heal(float value) {
    Base_Data* data = GetComponent<Base_Data>();
    if (value <= 0.0f || !data || !data->isLife()) return;
    data->SetHpCurrent(data->hp + value);
    if (healObj) {
        // Shown again from the start, so a second heal replays its effect.
        healObj->SetActive(false);
        healObj->SetActive(true);
    }
}
