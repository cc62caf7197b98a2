/*
 * Subscribes to talent changes at start and, when the heal talent arrives, heals the active hero
 * through Hero_Heal and plays the heal sound.
 */
#include "battle/hero/Hero_TalentHealCatcher.h"

#include <any>

#include "battle/damage/Base_Data.h"
#include "battle/hero/Hero_Heal.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventDispatcher.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/talents/HealDatabase.h"
#include "engine/object/GameObject.h"

void Hero_TalentHealCatcher::Start() {
    EventDispatcher::AddEvent(EventID::TalentChanged, *this, [this](const std::any& argument) {
        if (const auto* id = std::any_cast<TalentID>(&argument)) OnTalentChanged(*id);
    });
}

void Hero_TalentHealCatcher::OnTalentChanged(TalentID talentID) {
    // A hero swapped out stays in the scene, switched off; only the one in play heals.
    if (talentID != TalentID::heal || !gameObject().activeInHierarchy()) return;
    // The cast gives null for a table of another type, and the check below then leaves without
    // heal or sound.
    const auto* table = dynamic_cast<const HealDatabase*>(ResourcesData::GetTalentDatabase(TalentID::heal));
    auto* heal = GetComponent<Hero_Heal>();
    const auto* data = GetComponent<Base_Data>();
    if (!table || !heal || !data) return;
    // With 400 maximum health and a ratio of 0.25 this asks for 100.
    heal->Heal(data->maxHp * table->ratioHealWithMaxHp);
    AudioManager::PlaySoundStatic("heal");
}
