/*
 * Heals the hero on arrival by 30 percent of maximum health, scaled by the upgrade; without a hero
 * that has both components only the sound plays.
 */
#include "battle/pickups/ItemMeat.h"

#include "battle/damage/Base_Data.h"
#include "battle/hero/Hero_Heal.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"

void ItemMeat::Use() {
    AudioManager::PlaySoundStatic("heal");
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    Hero_Heal* heal = hero ? hero->GetComponent<Hero_Heal>() : nullptr;
    const Base_Data* data = hero ? hero->GetComponent<Base_Data>() : nullptr;
    if (!heal || !data) return;
    const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::increaseHealItem);
    const float percent = upgrade ? upgrade->GetCurrentValue() : 0.0f;
    // The upgrade multiplies the share instead of adding to it: 1000 health with 50 percent heals
    // 300 * 1.5 = 450.
    heal->Heal(data->maxHp * 0.3f * (1.0f + percent / 100.0f));
}
