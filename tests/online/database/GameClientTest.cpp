// The game's own wiring: the services bound at start-up, the start-up hook's client, and the
// endpoints' default context reaching the development seed through them.
#include "core/startup/GameServices.h"
#include "core/startup/VersionChecker.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneRegistry.h"
#include "online/arena/ArenaAPI.h"
#include "online/database/FirebaseDatabaseManager.h"
#include "online/user/ServiceManager.h"
#include "platform/app/AppInfo.h"
#include "platform/common/ScratchFolder.h"
#include "platform/db/DbClient.h"
#include "platform/task/Services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

// Builds the start-up wiring of the game over a scratch folder, with the development seed as the
// database's content.
class GameClientTest : public ::testing::Test {
protected:
    GameClientTest()
        : services(platform::Services::ForTests(
              dir.Path(), {{"db.seed", (std::filesystem::path(GAME_CONTENT_DIR) / "online" / "seed.json").string()}})) {
        // The services are bound and fed from the frame loop before Init runs at the end, so the
        // client finds its database. Instance and getVersion are cleared first, so what the tests
        // find there was set by this Init.
        GameServices::Bind(*services);
        rt.beginFrame.AddListener([this](double realDelta) { services->BeginFrame(realDelta); });
        engine::SceneRegistry::Register("First", [](engine::Scene&) {});
        rt.LoadSceneNow("First");
        FirebaseDatabaseManager::Instance = nullptr;
        VersionChecker::getVersion = nullptr;
        FirebaseDatabaseManager::Init();
    }
    // These are statics that would otherwise point into services about to be destroyed with the
    // fixture.
    ~GameClientTest() override {
        VersionChecker::getVersion = nullptr;
        GameServices::Unbind();
        engine::SceneRegistry::Clear();
    }

    // The order matters: the services take the folder's path, and the runtime, whose frame
    // listener uses the services, is destroyed before them.
    platform::testing::ScratchFolder dir;
    std::unique_ptr<platform::Services> services;
    engine::Runtime rt;
};

TEST_F(GameClientTest, TheUpdateCheckAsksTheVersionRecordThroughTheGamesClient) {
    ASSERT_TRUE(FirebaseDatabaseManager::Instance);
    EXPECT_EQ(FirebaseDatabaseManager::Instance->firebaseDatabase, &services->Database());
    ASSERT_TRUE(VersionChecker::getVersion) << "the start-up hook gives the update check its source";
    // The outer optional says that the callback came, the inner one that a version record was
    // found.
    std::optional<std::optional<Version>> required;
    VersionChecker::getVersion([&](std::optional<Version> v) { required = v; });
    ASSERT_TRUE(rt.StepUntil([&] { return required.has_value(); }, 120));
    ASSERT_TRUE(*required) << "the development seed holds a version record";
    // The record names the lowest version allowed, so it must not be above the version of this
    // build.
    EXPECT_LE(**required, *Version::Parse(platform::AppInfo::Version()))
        << "the seed's record must let this build through";
}

// No context is passed to the calls here, so they go through the default one, the path the game
// itself takes.
TEST_F(GameClientTest, AnArenaEntryReachesTheSeededArenaThroughTheDefaultContext) {
    ASSERT_TRUE(ServiceManager::IsOnline());
    std::optional<bool> server;
    ArenaAPI::CheckServer([&](bool open) { server = open; });
    ASSERT_TRUE(rt.StepUntil([&] { return server.has_value(); }, 120));
    EXPECT_TRUE(*server);

    // A posted time of 75 seconds is enough to be placed.
    Arena_RankData_Room_PlayerData entry;
    entry.time = engine::TimeSpan::FromSeconds(75);
    std::optional<bool> posted;
    ArenaAPI::PostData(entry, [&](bool ok) { posted = ok; });
    ASSERT_TRUE(rt.StepUntil([&] { return posted.has_value(); }, 600));
    EXPECT_TRUE(*posted);

    std::optional<ArenaRoomCurrent> current;
    ArenaAPI::GetRoomCurrent([&](const ArenaRoomCurrent& c) { current = c; });
    ASSERT_TRUE(rt.StepUntil([&] { return current.has_value(); }, 600));
    // The seeded arena has no players yet: the first entry opens room 0 at rank 1 and is alone
    // there, under the local user's id.
    EXPECT_EQ(current->rank, 1);
    EXPECT_EQ(current->room, 0);
    ASSERT_TRUE(current->data);
    ASSERT_EQ(current->data->playerDatas.size(), 1u);
    EXPECT_EQ(current->data->playerDatas.begin()->first, ServiceManager::GetUser().id());
}

}  // namespace
