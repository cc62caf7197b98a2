/*
 * Holds the hero being looked at in database and redraws the whole tab from it, whether the change
 * comes from opening the tab, pressing a list entry or a hero event. The buttons act on that same
 * hero, and it becomes the hero for play only through Select or TeamMatch. Most handlers do
 * nothing until a hero has been shown.
 */
#include "menu/heroes/TabHeroes.h"

#include "core/events/EventDispatcher.h"
#include "core/loading/LoadingManager.h"
#include "core/startup/RemoteConfigClient.h"
#include "core/startup/RemoteConfigID.h"
#include "core/state/GameDatas.h"
#include "core/state/GameSetup.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/ui/Board_UIs.h"
#include "core/visual/ObjectRenderer.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Text.h"
#include "menu/heroes/BoardHeroInfomation.h"
#include "menu/heroes/HeroInventoryItem.h"
#include "menu/heroes/HeroUpgradeNotice.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

void TabHeroes::Awake() {
    enabledHeroTeam = RemoteConfigClient::GetBool(RemoteConfigID::enabled_hero_team);
}

void TabHeroes::Start() {
    for (EventID id : {EventID::HeroUnlocked, EventID::HeroLevelChanged, EventID::HeroUsedChanged,
                       EventID::HeroLevelSkillChanged}) {
        // Redraws through the table overload, so the highlighted list entry stays as it is.
        EventDispatcher::AddEvent(id, *this, [this](const std::any&) {
            if (database) ShowHero(*database);
        });
    }
}

void TabHeroes::OnBegin() {
    // Opening the tab goes back to the hero selected for play, whichever one was looked at before.
    if (HeroDatabase* hero = ResourcesData::GetHeroDatabase(GameDatas::heroSelected())) ShowHero(*hero);
}

bool TabHeroes::NoticeActivate() { return database && CanUpgradeHero(*database); }

void TabHeroes::ShowHero(HeroDatabase& db) {
    database = &db;
    // Posted after database is set, because the list entries compare their own table with it to
    // decide on their red dot.
    EventDispatcher::PostEvent(EventID::HeroShowingChanged);
    if (ObjectRenderer* figure = preview.Get()) figure->SetTemplate(db.preview.Get());
    SetText(levelText, std::to_string(db.level()));
    const std::unique_ptr<HeroData> stats = db.GetData();
    SetText(damageText, engine::ToText(stats->damage));
    SetText(hpText, engine::ToText(stats->maxHp));

    // A locked hero gets only the unlock button. An owned one gets the upgrade button and either
    // the select button or the selected mark, never both; the team button also needs the remote
    // switch.
    const bool unlocked = db.unlocked();
    const bool used = db.used();
    Show(buttonUpgrade, unlocked);
    Show(buttonUnlock, !unlocked);
    Show(buttonTry, false);
    Show(buttonTeamMatch, unlocked && enabledHeroTeam);
    Show(buttonSelect, unlocked && !used);
    Show(selectedObj, unlocked && used);
}

void TabHeroes::ShowHero(HeroInventoryItem* item) {
    if (!item || !item->database || item->database->commingSoon) return;
    // The old highlight goes off before the new one comes on, so pressing the same entry twice
    // leaves it highlighted.
    if (HeroInventoryItem* previous = itemSelected.Get()) previous->Selecting(false);
    item->Selecting(true);
    itemSelected = item;
    ShowHero(*item->database);
}

void TabHeroes::Select() {
    if (database) GameDatas::SetHeroSelected(database->heroID);
}

void TabHeroes::ShowInfomation() {
    if (!database) return;
    Board_UIs* boards = Board_UIs::Instance.Get();
    engine::GameObject* board = boards ? boards->OpenAndReturnBoard("BoardHeroInfomation") : nullptr;
    if (auto* info = board ? board->GetComponent<BoardHeroInfomation>() : nullptr) info->Setup(*database);
    else engine::LogWarning("TabHeroes: no \"BoardHeroInfomation\" to show {}", database->heroName);
}

// Selects the shown hero first, because the team places read the main hero from
// GameDatas::heroSelected() when they open the picker. The hero therefore stays selected even if
// the board is closed without a change.
void TabHeroes::TeamMatch() {
    Select();
    if (Board_UIs* boards = Board_UIs::Instance.Get()) boards->OpenBoard("BoardHeroTeam");
}

// Tries the shown hero on stage 1 without selecting it: the choice goes into GameSetup alone. All
// three values are written before the scene load, so that they are in place when it begins.
void TabHeroes::Try() {
    if (!database) return;
    GameSetup::gameMode = GameMode::tryHero;
    GameSetup::heroTry = database->heroID;
    GameSetup::stageSelected = 1;
    LoadingManager::LoadScene("GamePlay");
}
