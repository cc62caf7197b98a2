/*
 * Brings in the companions stored for the selected hero when the component starts. Each valid
 * entry becomes an instance of the hero's sourceAuto template, placed on a ring and given its
 * table and offset before InitObject runs. A bad entry is logged and skipped, so the others still
 * load.
 */
#include "battle/loading/GamePlay_LoadHeroesTeam.h"

#include <cmath>

#include "battle/allies/Hero_Auto.h"
#include "battle/damage/ObjectInit.h"
#include "battle/hero/Hero_Data.h"
#include "core/state/GameDatas.h"
#include "core/state/GameSetup.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

engine::Vector3 GamePlay_LoadHeroesTeam::SlotOffset(int slot) {
    // Slots are 45 degrees apart, counted counter-clockwise from the right: slot 1 gives 0 degrees
    // and (2.5, 0), slot 3 gives 90 degrees and (0, 2.5).
    const float angle = static_cast<float>(slot - 1) * (360.0f / kSlots) * engine::Mathf::Deg2Rad;
    return engine::Vector3(std::cos(angle), std::sin(angle), 0.0f) * kRadius;
}

void GamePlay_LoadHeroesTeam::LoadSupport() {
    for (const HeroTeamStruct& member : GameDatas::GetHeroesTeam(GameSetup::heroSelected())) {
        engine::LogInfo("GamePlay_LoadHeroesTeam: companion hero {}", static_cast<int>(member.heroID));
        // The team is stored data; a place off the ring would stand nowhere the player expects.
        if (member.slot < 1 || member.slot > kSlots) {
            engine::LogWarning("GamePlay_LoadHeroesTeam: companion {} has no place {} on the ring",
                               static_cast<int>(member.heroID), member.slot);
            continue;
        }
        HeroDatabase* table = ResourcesData::GetHeroDatabase(member.heroID);
        const engine::TemplateRef source = table ? table->sourceAuto.Get() : engine::TemplateRef{};
        if (!source) {
            engine::LogWarning("GamePlay_LoadHeroesTeam: companion {} has no table or no template", static_cast<int>(member.heroID));
            continue;
        }
        const engine::Vector3 place = SlotOffset(member.slot);
        // The same vector is used twice: as the starting position here and as the offset Hero_Auto
        // keeps.
        engine::GameObject& copy = engine::Instantiate(source, place, engine::Quaternion::identity);
        if (auto* data = copy.GetComponent<Hero_Data>()) data->database = table;
        if (auto* follow = copy.GetComponent<Hero_Auto>()) follow->offset = place;
        if (auto* hub = copy.GetComponent<ObjectInit>()) hub->InitObject();
    }
}
