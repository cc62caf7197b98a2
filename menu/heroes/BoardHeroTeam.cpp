/*
 * Shows and edits the team that belongs to the currently selected hero, which serves as the key
 * for every read and write in GameDatas. AddSlot and RemoveSlot change a copy of the team list and
 * store it whole; they draw nothing themselves and leave that to the events that run Setup. Awake
 * must have gathered the slot cells before Setup can fill them.
 */
#include "menu/heroes/BoardHeroTeam.h"

#include <algorithm>

#include "core/events/EventDispatcher.h"
#include "core/helpers/GameExtension.h"
#include "core/helpers/TextColor.h"
#include "core/language/LanguageManager.h"
#include "core/state/GameDatas.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/visual/ObjectRenderer.h"
#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "menu/heroes/HeroTeamSlot.h"
#include "menu/shell/WidgetHelpers.h"

namespace {
constexpr int kResistancePerMember = 5;
}  // namespace

void BoardHeroTeam::Awake() {
    slots.clear();
    for (HeroTeamSlot* slot : gameObject().GetComponentsInChildren<HeroTeamSlot>()) slots.emplace_back(slot);
}

void BoardHeroTeam::OnEnable() {
    // OnEnable runs each time the board is switched on. The flag keeps the handlers from being
    // added twice, while Setup below still runs every time.
    if (!listening_) {
        listening_ = true;
        for (EventID id : {EventID::HeroesTeamChanged, EventID::HeroUsedChanged}) {
            EventDispatcher::AddEvent(id, *this, [this](const std::any&) { Setup(); });
        }
    }
    Setup();
}

void BoardHeroTeam::Setup() {
    const HeroID main = GameDatas::heroSelected();
    const std::vector<HeroTeamStruct> team = GameDatas::GetHeroesTeam(main);
    for (const engine::Ref<HeroTeamSlot>& ref : slots) {
        HeroTeamSlot* slot = ref.Get();
        if (!slot) continue;
        // Members are found by their stored slot number, not their place in the list, so the
        // list's order does not matter. A slot without a member is given null.
        const auto member = std::find_if(team.begin(), team.end(), [slot](const HeroTeamStruct& m) { return m.slot == slot->slot(); });
        slot->Setup(member != team.end() ? ResourcesData::GetHeroDatabase(member->heroID) : nullptr);
    }
    // Three members give 15. Every entry in the list counts, even one whose slot number has no
    // cell here.
    const int bonus = kResistancePerMember * static_cast<int>(team.size());
    menuui::SetText(noticeText, engine::Format(language::LanguageManager::GetText("notice_hero_team_ability"),
                                               GameExtension::ToColor(bonus, TextColor::damageColor)));
    if (ObjectRenderer* figure = mainRen.Get()) {
        const HeroDatabase* hero = ResourcesData::GetHeroDatabase(main);
        figure->SetTemplate(hero ? hero->preview.Get() : engine::TemplateRef{});
    }
    menuui::Show(highlight, true);
}

void BoardHeroTeam::AddSlot(int slot, HeroID hero) {
    const HeroID main = GameDatas::heroSelected();
    std::vector<HeroTeamStruct> team = GameDatas::GetHeroesTeam(main);
    // A hero sitting elsewhere moves.
    std::erase_if(team, [hero](const HeroTeamStruct& m) { return m.heroID == hero; });
    // With hero A in slot 0 and B in slot 1, adding A to slot 1 first drops A's old entry and then
    // overwrites B's, which leaves A alone in slot 1 and B out of the team.
    const HeroTeamStruct seat{.heroID = hero, .slot = slot};
    const auto taken = std::find_if(team.begin(), team.end(), [slot](const HeroTeamStruct& m) { return m.slot == slot; });
    if (taken != team.end()) *taken = seat;
    else team.push_back(seat);
    GameDatas::SetHeroesTeam(main, team);
}

void BoardHeroTeam::RemoveSlot(int slot) {
    const HeroID main = GameDatas::heroSelected();
    std::vector<HeroTeamStruct> team = GameDatas::GetHeroesTeam(main);
    const auto taken = std::find_if(team.begin(), team.end(), [slot](const HeroTeamStruct& m) { return m.slot == slot; });
    // An empty slot ends here, so an unchanged team is not stored again.
    if (taken == team.end()) return;
    team.erase(taken);
    GameDatas::SetHeroesTeam(main, team);
}

// Stores an empty list under the selected hero only; teams kept for other heroes are not touched.
void BoardHeroTeam::ResetTeam() { GameDatas::SetHeroesTeam(GameDatas::heroSelected(), {}); }
