/*
 * Builds the world of a reward test, and puts back the global state it changed when the test ends.
 * A test adds its quests, calls UseAds if it needs videos, and then calls Open, which fills the
 * registry and loads the menu. That order matters: Open reads the lists once, and it creates the
 * advertisement instance only when the services already exist. The fixture owns the tables and the
 * registry gets plain pointers to them.
 */
#pragma once
// The menu with its reward boards over a registry the test fills: quests, equipment kinds and
// drones besides the menu fixture's heroes and stages; the advertisement stack with the test
// provider (videos ready at once, a second long) and analytics recorded in memory.
#include "../support/MenuFixture.h"

#include <cstdlib>
#include <ctime>

#include "core/device/DeviceServices.h"
#include "core/ui/Board_UIs.h"
#include "core/rewards/GoldGift.h"
#include "core/tables/DroneDatabase.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/time/TimeGame.h"
#include "engine/audio/AudioSource.h"
#include "menu/quests/QuestKinds.h"
#include "online/ads/AdsConfirmManager.h"
#include "online/ads/GoogleAds.h"
#include "online/ads/PopupAdsConfirm.h"
#include "online/ads/WatchAds.h"
#include "online/analytics/GameAnalytics.h"
#include "platform/ads/TestAdProvider.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingSink.h"
#include "platform/common/ScratchFolder.h"
#include "platform/task/Services.h"

namespace menutest {

class RewardFixture : public MenuFixture {
protected:
    RewardFixture() {
        gold.count = 1;
        gold.source = NamedTemplate("GiftCell_Gold");
        auto sink = std::make_unique<platform::RecordingSink>();
        // Taken before the sink is moved into the analytics object, which owns it from then on;
        // the pointer is good for as long as analytics lives.
        events = sink.get();
        analytics = std::make_unique<platform::Analytics>(std::move(sink), [] { return std::string("2025-01-01T00:00:00.000Z"); });
        GameAnalytics::Bind(*analytics);
        for (EquipmentID id : {EquipmentID::gun, EquipmentID::armor}) {
            auto table = std::make_unique<EquipmentDatabase>();
            table->equipmentID = id;
            table->equipmentName = ToName(id);
            equipment.push_back(std::move(table));
        }
    }
    ~RewardFixture() override {
        // The services exist only after UseAds, so other tests have nothing to unbind here. This
        // body runs before the members are destroyed, so the global bindings are released while
        // their objects still exist.
        if (services) {
            engine::AudioListener::SetPause(false);
            GoogleAds::Unbind();
            DeviceServices::Unbind();
        }
        GameAnalytics::Unbind();
        TimeGame::ResetFactors();
        // A variable that was absent before is removed, not set to an empty text. tzset makes the
        // C library read the zone again.
        if (zoneSet) {
            if (oldZone) setenv("TZ", oldZone->c_str(), 1);
            else unsetenv("TZ");
            tzset();
        }
    }

    // The process time zone, for the length of the test.
    void Zone(const char* tz) {
        // Only the first call saves the old zone, so a second one cannot replace it with the
        // test's own. The separate flag is needed because TZ may have been absent, which leaves
        // oldZone empty.
        if (!zoneSet) {
            const char* old = std::getenv("TZ");
            if (old) oldZone = old;
            zoneSet = true;
        }
        setenv("TZ", tz, 1);
        tzset();
    }
    // The parts are read as local time, so Zone has to be called first where the zone matters.
    void SetLocal(int year, int month, int day, int hour, int minute = 0, int second = 0) {
        clock.Set(engine::DateTime(year, month, day, hour, minute, second, engine::DateTimeKind::Local));
    }
    engine::DateTime Now() { return engine::WallClock::Current().Now(); }

    template <typename Kind>
    Kind& AddQuest(const char* name, QuestType type, int max, std::vector<GiftPack> packs) {
        auto quest = std::make_unique<Kind>();
        quest->name = name;
        quest->questType = type;
        quest->max = max;
        quest->giftPacks = std::move(packs);
        // The reference stays good while the list grows, since the vector moves the owning
        // pointers and not the quests.
        Kind& made = *quest;
        quests.push_back(std::move(quest));
        return made;
    }
    // The pack points at the fixture's one gift object and carries its own count.
    GiftPack Gold(int count) { return {.gift = &gold, .count = count}; }
    GiftPack Gems(int count) { return {.gift = &gem, .count = count}; }

    void UseAds() {
        services = platform::Services::ForTests(dir.Path(), {{"ads.test.load_delay_s", "0"}, {"ads.test.show_s", "1"}});
        DeviceServices::Bind(*services);
        GoogleAds::Bind(services->Ads());
        // The services move on with the engine's frames, so a video loads and plays only while the
        // test steps.
        rt.beginFrame.AddListener([this](double realDelta) { services->BeginFrame(realDelta); });
    }
    // Needs UseAds first: it makes the services, and with the test provider that this cast relies
    // on.
    platform::TestAdProvider& Provider() { return static_cast<platform::TestAdProvider&>(services->Ads()); }

    // The menu over the fixture's registry and this test's quests, equipment and drones.
    void Open() {
        Publish();
        // Fetched after Publish and filled before the scene loads, so the menu is built with these
        // entries in place.
        ResourcesData& registry = *ResourcesData::Instance();
        for (auto& q : quests) registry.questDatas.push_back(q.get());
        for (auto& e : equipment) registry.equipmentDatabases.push_back(e.get());
        for (auto& d : drones) registry.droneDatabases.push_back(d.get());
        content::RegisterGameMenuScene();
        engine::SceneRegistry::Register("GamePlay", [](engine::Scene&) { engine::GameObject::Create("PlayMarker"); });
        rt.LoadSceneNow("GameMenu");
        if (services) {
            GoogleAds::CreateInstance();
            rt.StepUntil([] { return WatchAds::IsLoadedVideoRewarded(); }, 120);
        }
        rt.Step(3);
    }

    // Confirms the video offer and lets the video play to its end.
    void PlayVideo() {
        PopupAdsConfirm* popup = AdsConfirmManager::Instance ? AdsConfirmManager::Instance->popup.Get() : nullptr;
        // A failed assertion leaves only this method; the calling test goes on to its own checks.
        ASSERT_TRUE(popup && popup->gameObject().activeInHierarchy()) << "no video offer";
        // Counts the popup down by hand to 0, so no frames are spent on its countdown.
        for (int count : {3, 2, 1, 0}) popup->SetCount(count);
        // The time factor is 0 while the video plays, so a nonzero value marks its end.
        rt.StepUntil([] { return TimeGame::TimeScaleAds() != 0.0f; }, 600);
        rt.Step(3);
        // Waits for the next video, so that a tap right after this call finds one ready.
        rt.StepUntil([] { return WatchAds::IsLoadedVideoRewarded(); }, 120);
    }

    int Watched(const std::string& video) const {
        int n = 0;
        for (const auto& e : events->Events()) {
            if (e.name != "watch_video_reward") continue;
            // Compares the values of the event's parameters whatever their keys, so callers pass
            // just the tag, such as quest or board_video.
            for (const auto& [key, value] : e.params) n += value == video ? 1 : 0;
        }
        return n;
    }

    void OpenBoard(const char* name) {
        Board_UIs::Instance->OpenBoard(name);
        rt.Step(2);
    }
    std::vector<std::string> Boards() { return engine::ui::OpenBoards("Canvas/Boards"); }

    GoldGift gold;
    std::vector<std::unique_ptr<QuestData>> quests;
    std::vector<std::unique_ptr<EquipmentDatabase>> equipment;
    std::vector<std::unique_ptr<DroneDatabase>> drones;
    platform::testing::ScratchFolder dir;
    std::unique_ptr<platform::Services> services;
    platform::RecordingSink* events = nullptr;
    std::unique_ptr<platform::Analytics> analytics;
    bool zoneSet = false;
    std::optional<std::string> oldZone;
};

}  // namespace menutest
