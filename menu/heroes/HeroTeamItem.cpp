/*
 * Remembers which place is being filled and which hero it stands for, so that a press can pass
 * both to the BoardHeroTeam above it and then hide the picker.
 */
#include "menu/heroes/HeroTeamItem.h"

#include "core/tables/HeroDatabase.h"
#include "engine/object/GameObject.h"
#include "menu/heroes/BoardHeroTeam.h"
#include "menu/heroes/PopupSelectHeroTeam.h"
#include "menu/shell/WidgetHelpers.h"

void HeroTeamItem::Setup(const HeroDatabase& hero, int slot, bool selected) {
    slotIndex = slot;
    heroID = hero.heroID;
    menuui::SetIcon(image, hero.icon);
    menuui::SetText(levelText, "Lv." + std::to_string(hero.level()));
    menuui::Show(selectedObj, selected);
}

void HeroTeamItem::Select() {
    // Board and picker are looked up separately, so the picker still closes when no board is
    // found.
    if (BoardHeroTeam* board = gameObject().GetComponentInParent<BoardHeroTeam>(true)) board->AddSlot(slotIndex, heroID);
    if (auto* picker = gameObject().GetComponentInParent<PopupSelectHeroTeam>(true)) picker->gameObject().SetActive(false);
}
