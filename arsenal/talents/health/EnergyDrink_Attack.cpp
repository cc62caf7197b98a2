/*
 * OnLevel turns the table's percentage into a ratio, and Attack adds that ratio of maxHp to the
 * current HP.
 */
#include "arsenal/talents/health/EnergyDrink_Attack.h"

#include "battle/hero/Hero_Data.h"

void EnergyDrink_Attack::OnLevel(int level) {
    SetActivate(true);
    Read(database->timeReloads, level, timeLoad);
    // The table counts in percent: 5 becomes 0.05, which gives 10 HP on a maximum of 200.
    float percent = ratioHeal * 100.0f;
    Read(database->percentageHeals, level, percent);
    ratioHeal = percent / 100.0f;
}

void EnergyDrink_Attack::Attack() {
    if (Hero_Data* owner = data.Get()) owner->SetHpCurrent(owner->hp + owner->maxHp * ratioHeal);
}
