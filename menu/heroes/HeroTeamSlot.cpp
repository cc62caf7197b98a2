/*
 * Shows the seated hero's figure and opens the shared picker for this place. The picker is filled
 * again on each press, because the main hero or the team may have changed since.
 */
#include "menu/heroes/HeroTeamSlot.h"

#include "core/state/GameDatas.h"
#include "core/tables/HeroDatabase.h"
#include "core/visual/ObjectRenderer.h"
#include "engine/object/GameObject.h"
#include "menu/heroes/PopupSelectHeroTeam.h"

void HeroTeamSlot::Setup(const HeroDatabase* hero) {
    if (ObjectRenderer* figure = ren.Get()) figure->SetTemplate(hero ? hero->preview.Get() : engine::TemplateRef{});
}

void HeroTeamSlot::Select() {
    PopupSelectHeroTeam* picker = popupSelectHeroTeam.Get();
    if (!picker) return;
    picker->gameObject().SetActive(true);
    picker->Setup(GameDatas::heroSelected(), slot());
}
