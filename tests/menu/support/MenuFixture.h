#pragma once
// The "GameMenu" scene as the player meets it, headless, over a small registry the test owns:
// heroes (hero2 among them, a locked one and one still to come), ten stages with their victory
// rewards, on request the content's equipment, drones, vehicles and upgrades, a fresh player
// state in memory, the content's texts and a wall clock that stands still.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/language/LanguageSetup.h"
#include "content/scenes/GameMenuScene.h"
#include "core/events/EventDispatcher.h"
#include "core/language/LanguageManager.h"
#include "core/rewards/GemGift.h"
#include "core/rewards/VictoryReward.h"
#include "core/state/EncodingData.h"
#include "core/state/GameDatas.h"
#include "core/state/GameSetup.h"
#include "core/state/SavePrefs.h"
#include "core/tables/GameSettings.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/MapDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/TableAssets.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/text/WallClock.h"
#include "engine/ui/UiDriver.h"
#include "platform/prefs/Preferences.h"

namespace menutest {

// A hero table with a flat level price, so gold sums stay readable.
class PricedHero : public HeroDatabase {
public:
    int price = 2000;
    int priceUpgrade() const override { return isMaxLevel() ? 0 : price; }
};

class MenuFixture : public ::testing::Test {
protected:
    static constexpr int kStages = 10;

    MenuFixture() : prefs(platform::Preferences::InMemory()) {
        engine::Resources::SetContentRoot(GAME_CONTENT_DIR);
        SavePrefs::SetStore(prefs.get());
        engine::Log::ForgetOnceKeys();
        EncodingData::SetApplicationId("org.example.touchgame");
        EventDispatcher::Clear();
        engine::WallClock::SetCurrent(&clock);
        engine::Resources::Add("GameSettings", GameSettings{});
        GameSetup::gameMode = GameMode::normal;
        GameSetup::heroTry = HeroID::none;
        GameSetup::stageSelected = 1;
        GameSetup::gameLevel = GameLevel::normal;
        GameDatas::remindUpgradeHero = false;
        content::RegisterLanguage();
        language::LanguageManager::Reload();

        AddHero(HeroID::hero1, "Andor", true);
        AddHero(HeroID::hero2, "VoBeo", false);
        AddHero(HeroID::hero3, "Raphen", false).priceUnlock = 300;
        AddHero(HeroID::hero4, "Fiden", false).commingSoon = true;
        gem.count = 1;
        gem.source = NamedTemplate("GiftCell_Gem");
        for (int stage = 1; stage <= kStages; ++stage) {
            maps.push_back(std::make_unique<MapDatabase>(MapDatabase{.stage = stage, .source = {}}));
            auto reward = std::make_unique<VictoryReward>();
            reward->giftPacksEasy = {{.gift = &gem, .count = 10 * stage}};
            reward->giftPacksHard = {{.gift = &gem, .count = 20 * stage}, {.gift = &gem, .count = 1}};
            reward->giftPacksVeryHard = {{.gift = &gem, .count = 30 * stage}};
            rewards.push_back(std::move(reward));
        }
    }

    ~MenuFixture() override {
        engine::SceneRegistry::Clear();
        // The registry points at this fixture's tables; the content's own takes its place again.
        std::unique_ptr<ResourcesData> content = TableAssets::Read<ResourcesData>("ResourcesData");
        engine::Resources::Add("ResourcesData", content ? std::move(*content) : ResourcesData{});
        EventDispatcher::Clear();
        engine::WallClock::SetCurrent(nullptr);
        SavePrefs::SetStore(nullptr);
        GameSetup::gameMode = GameMode::normal;
        GameDatas::remindUpgradeHero = false;
    }

    PricedHero& AddHero(HeroID id, const char* name, bool owned) {
        auto hero = std::make_unique<PricedHero>();
        hero->heroID = id;
        hero->heroName = name;
        hero->unlockAwake = owned;
        hero->preview = NamedTemplate(std::string("HeroPreview_") + name);
        hero->icon = "icon_hero_andor";
        hero->data->damage = 50.0f;
        hero->data->maxHp = 1000.0f;
        heroes.push_back(std::move(hero));
        return *heroes.back();
    }

    PricedHero& Hero(HeroID id) {
        for (auto& h : heroes) {
            if (h->heroID == id) return *h;
        }
        throw std::logic_error("no such hero in the fixture");
    }

    void Publish() {
        ResourcesData registry;
        // The progression pages read the content's own equipment, drones, vehicles and upgrades.
        std::unique_ptr<ResourcesData> content =
            progressionTables ? TableAssets::Read<ResourcesData>("ResourcesData") : nullptr;
        if (content) {
            registry.equipmentDatabases = content->equipmentDatabases;
            registry.droneDatabases = content->droneDatabases;
            registry.vehicleDatabases = content->vehicleDatabases;
            registry.generalUpgradeDatabases = content->generalUpgradeDatabases;
        }
        for (auto& h : heroes) registry.heroDatabases.push_back(h.get());
        for (auto& m : maps) registry.mapDatabases.push_back(m.get());
        for (auto& r : rewards) registry.victoryRewards.push_back(r.get());
        engine::Resources::Add("ResourcesData", std::move(registry));
    }

    // Publishes the registry, loads the menu and lets its first frames run. Unless the test asks
    // for it, the menu tutorial stays out of the way of the taps.
    void OpenMenu() {
        Publish();
        content::RegisterGameMenuScene();
        engine::SceneRegistry::Register("GamePlay", [](engine::Scene&) {
            engine::GameObject::Create("PlayMarker");
        });
        rt.LoadSceneNow("GameMenu");
        if (!menuTutorial) {
            if (engine::GameObject* tutorial = engine::ui::Find("GameMenu_Tutorial")) tutorial->SetActive(false);
        }
        rt.Step(3);
    }

    // Clicks and lets the frame run; fails the test with the driver's reason when it cannot.
    void Tap(const std::string& path) {
        const engine::ui::ClickOutcome outcome = engine::ui::Click(path);
        ASSERT_TRUE(outcome.clicked()) << path << ": " << outcome.message;
        rt.Step(1);
    }

    std::string Text(const std::string& path) { return engine::ui::TextOf(path).visible; }

    bool Shown(const std::string& path) {
        engine::GameObject* o = engine::ui::Find(path);
        return o && o->activeInHierarchy();
    }

    static std::string Say(const char* key) { return language::LanguageManager::GetText(key); }

    std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    // With the content's equipment, drone, vehicle and upgrade tables in the registry.
    bool progressionTables = false;
    // With the menu tutorial's hints.
    bool menuTutorial = false;
    engine::Runtime rt{{.headless = true, .seed = 7, .frameStep = 1.0 / 60.0, .screen = {1080, 1920}}};
    std::unique_ptr<platform::Preferences> prefs;
    engine::FakeWallClock clock;
    GemGift gem;
    std::vector<std::unique_ptr<PricedHero>> heroes;
    std::vector<std::unique_ptr<MapDatabase>> maps;
    std::vector<std::unique_ptr<VictoryReward>> rewards;
};

}  // namespace menutest
