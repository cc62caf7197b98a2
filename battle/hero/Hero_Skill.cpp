/*
 * Builds the damage packet for a skill hit from the hero's current data and the equipment bonus,
 * and plays the skill's voice line; both read the Hero_Data cached in Awake.
 */
#include "battle/hero/Hero_Skill.h"

#include "battle/hero/Hero_Data.h"
#include "core/audio/AudioManager.h"
#include "core/state/CodeFloat.h"
#include "core/state/GameDatas.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/equipment/EquipmentValues.h"

void Hero_Skill::Awake() { data = GetComponent<Hero_Data>(); }

Damager Hero_Skill::damager() {
    const Hero_Data* owner = data.Get();
    const CodeFloat base = owner && owner->currentData ? owner->currentData->damageMainSkill : CodeFloat(0.0f);
    // A base of 200 with 50 per cent from equipment gives 300.
    const CodeFloat damage = base * CodeFloat(1.0f + EquipmentValues::current.percentageDamageSkill / 100.0f);
    return Damager{.damage = damage.value(), .taker = this};
}

void Hero_Skill::Action() {
    const Hero_Data* owner = data.Get();
    if (!GameDatas::IsVoice() || !owner || !owner->database || owner->database->voiceSkill.empty()) return;
    AudioManager::PlaySoundStatic(owner->database->voiceSkill);
}
