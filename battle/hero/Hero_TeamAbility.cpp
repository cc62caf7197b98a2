/*
 * Sets, once at start, the percentage that Hero_TakeDamage takes off a hit: 5 for each stored
 * companion, so three give 15. Later team changes are not counted.
 */
#include "battle/hero/Hero_TeamAbility.h"

#include "battle/hero/Hero_Data.h"
#include "core/state/GameDatas.h"
#include "core/tables/HeroDatabase.h"

namespace {
constexpr float kResistancePerCompanion = 5.0f;
}  // namespace

void Hero_TeamAbility::Start() {
    const auto* data = GetComponent<Hero_Data>();
    const HeroID heroID = data && data->database ? data->database->heroID : HeroID::none;
    percentageDamageResistance = kResistancePerCompanion * static_cast<float>(GameDatas::GetHeroesTeam(heroID).size());
    if (highlightObj) highlightObj->SetActive(true);
}
