/*
 * Builds a play scene around the talent boards and gives tests the means to fill, open and read
 * them. Tests edit the registry, Publish() puts a copy of it into Resources, and Play() adds
 * talent tables, publishes and loads the scene, which calls Build(). The pointers to the run, the
 * controller and the hero are null until then, so Play() comes before any helper that opens a
 * board. Scene builders, language texts and game setup are static state, which the constructor
 * sets and the destructor puts back.
 */
#pragma once
// A play scene with the talent boards as the game lays them out: the interface shell, the four
// boards, pools for their cells, the run state, the stage controller and a hero of 1000 health
// at half health. The talent tables are the fixture's own, plain ones, keyed by real talent names
// so their texts come from the game's language tables.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/boards/BoardSelectTalent.h"
#include "battle/boards/BoardSummaryTalent.h"
#include "battle/boards/BoardTalentDetail.h"
#include "battle/boards/BoardTalentSpin.h"
#include "battle/boards/TalentElement.h"
#include "battle/hero/Hero_Data.h"
#include "battle/hero/Hero_Heal.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/stage/GamePlay_Controller.h"
#include "battle/support/ContentRoot.h"
#include "content/language/LanguageSetup.h"
#include "content/play/PlayBoards.h"
#include "content/scenes/SceneKit.h"
#include "core/language/LanguageAssets.h"
#include "core/language/LanguageManager.h"
#include "core/pools/PoolingManager.h"
#include "core/support/StateFixture.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/TalentDatabase.h"
#include "core/time/TimeGame.h"
#include "core/ui/Board_UIs.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneRegistry.h"

namespace talenttest {

// Bought at level 1 with a fixed value.
class FixedUpgrade : public GeneralUpgradeDatabase {
public:
    float value = 0.0f;
    float GetValue(int) const override { return value; }
};

// One talent table in short form. With the defaults a row is an ordinary talent open to any hero
// from the start; consume marks a one-time talent, which is not held by level.
struct TalentRow {
    TalentID id;
    bool consume = false;
    HeroID hero = HeroID::none;
    int stageRequire = 0;
};

class TalentBoardsFixture : public statetest::StateFixture {
protected:
    TalentBoardsFixture() {
        // Registration has to precede the reload, which picks the texts up.
        content::RegisterLanguage();
        language::LanguageManager::Reload();
        // These values are static and may carry over from an earlier test, so they are set here as
        // well as in the destructor.
        TimeGame::ResetFactors();
        GameSetup::stageSelected = 1;
        GameSetup::gameLevel = GameLevel::normal;
        heroTable.heroID = HeroID::hero1;
        registry.heroDatabases = {&heroTable};
        Publish();
        engine::SceneRegistry::Clear();
        // An empty scene, so that a load of the menu finds something under its name.
        engine::SceneRegistry::Register("GameMenu", [](engine::Scene&) {});
        // The builder captures this fixture, which is why the destructor clears the scene registry
        // before the fixture is gone.
        engine::SceneRegistry::Register("GamePlay", [this](engine::Scene&) { Build(); });
    }
    ~TalentBoardsFixture() override {
        engine::SceneRegistry::Clear();
        TimeGame::ResetFactors();
        GameSetup::stageSelected = 1;
        GameSetup::gameLevel = GameLevel::normal;
        // Replaces the registered texts with an empty set and reloads, so that later tests do not
        // see this fixture's language.
        engine::Resources::Add("LanguageAssets", language::LanguageAssets{});
        language::LanguageManager::Reload();
    }

    void Build() {
        // The shell comes first because the talent boards are built under its boards object.
        content::kit::Shell shell = content::kit::BuildShell();
        content::play::BuildTalentBoards(*shell.boards);
        engine::GameObject::Create("Pools").AddComponent<PoolingManager>();
        // This pointer and the two below refer to objects of the scene being built, so each load
        // sets them afresh.
        run = &engine::GameObject::Create("GamePlay_Data").AddComponent<GamePlay_Data>();
        controller = &engine::GameObject::Create("GamePlay_Controller").AddComponent<GamePlay_Controller>();
        engine::GameObject& hero = engine::GameObject::Create("Hero");
        heroData = &hero.AddComponent<Hero_Data>();
        heroData->database = &heroTable;
        hero.AddComponent<Hero_Heal>();
        // The loader is handed the finished hero directly instead of having to create one from a
        // template.
        engine::GameObject::Create("Loader").AddComponent<GamePlay_LoadCharacter>().hero = &hero;
    }

    // The tables in this order, then the play scene and its first frame.
    void Play(const std::vector<TalentRow>& rows) {
        // Rows are added to those already there. A second Play() in one test would list its
        // talents twice unless both the owning list and the registry's list are cleared in
        // between.
        for (const TalentRow& row : rows) {
            auto& table = *tables.emplace_back(std::make_unique<TalentDatabase>());
            table.talentID = row.id;
            table.consume = row.consume;
            table.heroID = row.hero;
            table.stageRequire = row.stageRequire;
            table.icon = "icon_talent_" + ToName(row.id);
            registry.talentDatabases.push_back(&table);
        }
        // Published before the load, so the scene finds the tables from its first moment.
        Publish();
        rt.LoadSceneNow("GamePlay");
        rt.Step();
        // Health is set after the first frame so that nothing done at start-up overwrites it. Half
        // of 1000 leaves room for a heal to show.
        heroData->maxHp = 1000.0f;
        heroData->SetHpCurrent(500.0f);
    }

    void Upgrade(GeneralUpgradeID id, float value) {
        // Kept by pointer, as the registry stores the address and the list may grow.
        auto& upgrade = upgrades.emplace_back(std::make_unique<FixedUpgrade>());
        upgrade->upgradeID = id;
        upgrade->value = value;
        registry.generalUpgradeDatabases.push_back(upgrade.get());
        Publish();
        // The level goes in last, once the upgrade has its ID and is published. Level 1 makes it
        // bought; the value itself does not depend on the level.
        upgrade->SetLevel(1);
    }

    // Resources receives a copy, so a later change to the registry stays unseen until the next
    // call. The copy still points at the same tables.
    void Publish() { engine::Resources::Add("ResourcesData", ResourcesData(registry)); }

    // Holds the talent at that level.
    static void Hold(TalentID id, int level) {
        while (GamePlay_Data::GetLevelTalent(id) < level) GamePlay_Data::AddTalent(id);
    }

    // Opens the offer as a level gained does.
    BoardSelectTalent& OpenOffer() {
        // Opening and dealing are separate steps. Init() may close the board again when there is
        // nothing to deal, so the returned reference does not prove that the offer is open.
        engine::GameObject* board = controller->OpenAndReturnBoard("BoardSelectTalent");
        auto* offer = board->GetComponent<BoardSelectTalent>();
        offer->Init();
        return *offer;
    }

    // The talents in the slots on show.
    static std::vector<TalentID> Dealt(const BoardSelectTalent& offer) {
        // A deal can fill fewer slots than the board has; empty and hidden ones are left out, in
        // slot order.
        std::vector<TalentID> out;
        for (const auto& element : offer.elements) {
            if (element && element->gameObject().activeSelf()) out.push_back(element->talentID);
        }
        return out;
    }

    // What the detail cell says about its talent.
    static std::string CellDescribe(const engine::Ref<engine::GameObject>& cell) {
        // A cell without the child or its text gives an empty string, which fails a comparison
        // instead of crashing the test.
        engine::Transform* describe = cell->transform().Find("Describe");
        const engine::Text* text = describe ? describe->gameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }

    static bool Open(const char* board) { return Board_UIs::Instance->IsBoardOpening(board); }
    static float Pause() { return TimeGame::TimeScalePauseGame(); }
    static std::string Describe(TalentID id, int level) {
        // Reads the published tables, so the talent must have been passed to Play() first.
        return ResourcesData::GetTalentDatabase(id)->GetTalentDescribe(level);
    }

    engine::Runtime rt;
    // The copy that tests edit; the game code reads the one last published.
    ResourcesData registry;
    HeroDatabase heroTable;
    // Owns the tables the registry points to, so an entry must stay here for as long as a
    // published registry lists it.
    std::vector<std::unique_ptr<TalentDatabase>> tables;
    std::vector<std::unique_ptr<FixedUpgrade>> upgrades;
    GamePlay_Data* run = nullptr;
    GamePlay_Controller* controller = nullptr;
    Hero_Data* heroData = nullptr;
};

}  // namespace talenttest
