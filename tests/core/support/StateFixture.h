#pragma once
// A fresh player state for each test: an empty preference store in memory behind SavePrefs, the
// committed application id behind the scrambling, an empty event bus, no device answers, no
// registry maps and every test switch off.
#include "core/events/EventDispatcher.h"
#include "core/state/DeviceFacts.h"
#include "core/state/EncodingData.h"
#include "core/state/GameDatas.h"
#include "core/state/GameSetup.h"
#include "core/state/SavePrefs.h"
#include "core/tables/GameSettings.h"
#include "core/tables/MapDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "online/user/LocalUser.h"
#include "platform/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace statetest {

inline constexpr const char* kAppId = "org.example.touchgame";

class StateFixture : public ::testing::Test {
protected:
    StateFixture() : prefs(platform::Preferences::InMemory()) {
        SavePrefs::SetStore(prefs.get());
        // Each test sees its own once-per-cause warnings.
        engine::Log::ForgetOnceKeys();
        EncodingData::SetApplicationId(kAppId);
        EventDispatcher::Clear();
        DeviceFacts::Current() = DeviceFacts{};
        LocalUser::ResetCache();
        engine::Resources::Add("GameSettings", GameSettings{});
        engine::Resources::Add("ResourcesData", ResourcesData{});
        GameSetup::gameMode = GameMode::normal;
        GameSetup::heroTry = HeroID::none;
    }
    ~StateFixture() override {
        // The registry points at this fixture's maps; none may outlive it.
        engine::Resources::Add("ResourcesData", ResourcesData{});
        EventDispatcher::Clear();
        DeviceFacts::Current() = DeviceFacts{};
        LocalUser::ResetCache();
        SavePrefs::SetStore(nullptr);
    }

    // A registry with this many stages.
    void UseStages(int count) {
        maps.clear();
        ResourcesData registry;
        for (int stage = 1; stage <= count; ++stage) {
            maps.push_back(std::make_unique<MapDatabase>(MapDatabase{.stage = stage, .source = {}}));
            registry.mapDatabases.push_back(maps.back().get());
        }
        engine::Resources::Add("ResourcesData", std::move(registry));
    }

    // Whether the store holds a number under the scrambled form of `key`.
    bool HoldsNumber(const std::string& key) const { return prefs->Has(EncodingData::Encode(key)); }

    std::unique_ptr<platform::Preferences> prefs;
    std::vector<std::unique_ptr<MapDatabase>> maps;
};

// Every post on the bus, in order, as "EventName:argument".
class EventLog {
public:
    EventLog() {
        for (int id = 0; id < kEventIDCount; ++id) {
            EventDispatcher::AddEvent(static_cast<EventID>(id), [this, id](const std::any& argument) {
                posts.push_back(std::to_string(id) + ":" + Describe(argument));
            });
        }
    }
    static std::string Post(EventID id, const std::string& argument) {
        return std::to_string(static_cast<int>(id)) + ":" + argument;
    }
    static std::string Describe(const std::any& argument);

    std::vector<std::string> posts;
};

inline std::string EventLog::Describe(const std::any& argument) {
    if (!argument.has_value()) return "none";
    if (auto* v = std::any_cast<int>(&argument)) return "int " + std::to_string(*v);
    if (auto* v = std::any_cast<std::string>(&argument)) return "text " + *v;
    if (auto* v = std::any_cast<HeroID>(&argument)) return "HeroID " + ToName(*v);
    if (auto* v = std::any_cast<DroneID>(&argument)) return "DroneID " + ToName(*v);
    if (auto* v = std::any_cast<VehicleID>(&argument)) return "VehicleID " + ToName(*v);
    if (auto* v = std::any_cast<EquipmentID>(&argument)) return "EquipmentID " + ToName(*v);
    if (auto* v = std::any_cast<std::pair<EquipmentID, std::string>>(&argument)) {
        return "pair " + ToName(v->first) + " " + v->second;
    }
    return std::string("other ") + argument.type().name();
}

}  // namespace statetest
