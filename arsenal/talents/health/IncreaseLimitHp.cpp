/*
 * OnLevel hands the level's share to Base_Data, and each Attack asks Base_Data for one raise; both
 * flash the heal object.
 */
#include "arsenal/talents/health/IncreaseLimitHp.h"

#include "battle/damage/Base_Data.h"

void IncreaseLimitHp::Awake() {
    TalentWeapon::Awake();
    dataBaseHero = GetComponent<Base_Data>();
    if (!dataBaseHero) engine::LogError("'{}' breaks the HP limit but has no Base_Data", gameObject().name);
}

void IncreaseLimitHp::ShowHeal() {
    if (!healObj) return;
    // Shown again from the start, so each raise flashes.
    healObj->SetActive(false);
    healObj->SetActive(true);
}

void IncreaseLimitHp::OnLevel(int level) {
    SetActivate(true);
    float share = 0.0f;
    Read(database->ratioIncreaseLimitHp, level, share);
    if (dataBaseHero) dataBaseHero->SetValueIncreaseMaxHp(share);
    ShowHeal();
}

void IncreaseLimitHp::Attack() {
    ShowHeal();
    // No amount is passed here: the raise rests on what SetValueIncreaseMaxHp received in OnLevel,
    // which therefore has to run first.
    if (dataBaseHero) dataBaseHero->IncreaseMaxHPValue();
}
