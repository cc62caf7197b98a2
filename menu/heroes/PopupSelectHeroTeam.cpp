/*
 * Rebuilds the picker's cells for one place of one main hero. It first gathers the heroes that may
 * be picked, then makes a cell for each and passes it the place number, which the cell needs when
 * it is pressed.
 */
#include "menu/heroes/PopupSelectHeroTeam.h"

#include <algorithm>

#include "core/state/GameDatas.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "menu/heroes/HeroTeamItem.h"
#include "menu/shell/WidgetHelpers.h"

void PopupSelectHeroTeam::Setup(HeroID mainHero, int slot) {
    std::vector<HeroDatabase*> candidates;
    // Unlike the hero list, every table counts here, the summoned allies' included.
    for (HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
        if (hero && hero->heroID != mainHero && hero->unlocked()) candidates.push_back(hero);
    }
    const std::vector<HeroTeamStruct> team = GameDatas::GetHeroesTeam(mainHero);
    heroStruct.Clear();
    for (HeroDatabase* hero : candidates) {
        engine::GameObject* cell = heroStruct.GenerateObject();
        HeroTeamItem* item = cell ? cell->GetComponent<HeroTeamItem>() : nullptr;
        // A cell that could not be made, or that has no HeroTeamItem, is passed over and the
        // others still appear.
        if (!item) continue;
        cell->name = ToName(hero->heroID);
        // Marks a hero seated in any place of the team, not just the one being filled.
        const bool selected = std::any_of(team.begin(), team.end(), [hero](const HeroTeamStruct& m) { return m.heroID == hero->heroID; });
        item->Setup(*hero, slot, selected);
    }
    menuui::Show(notice, candidates.empty());
}
