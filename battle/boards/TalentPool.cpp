/*
 * Answers two lookups for dealing talents: which hero is in play, and which talents are
 * consumable.
 */
#include "battle/boards/TalentPool.h"

#include "battle/hero/Hero_Data.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/TalentDatabase.h"

namespace talentpool {

HeroID CurrentHero() {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    const Hero_Data* data = hero ? hero->GetComponent<Hero_Data>() : nullptr;
    // A missing hero, data component or table each gives none, so callers need no null checks of
    // their own.
    return data && data->database ? data->database->heroID : HeroID::none;
}

std::vector<TalentDatabase*> Consumables() {
    std::vector<TalentDatabase*> out;
    for (TalentDatabase* t : ResourcesData::GetTalentDatabases()) {
        // The pointers are the table list's own entries, not copies.
        if (t && t->consume) out.push_back(t);
    }
    return out;
}

}  // namespace talentpool
