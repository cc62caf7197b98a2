// The end of an arena run, through the play scene's own controller, with the game's client on the
// development seed: the entry lands in the player's room before the summary board opens.
#include "battle/support/PlayFixture.h"

#include "core/device/DeviceServices.h"
#include "online/database/FirebaseDatabaseManager.h"
#include "platform/common/ScratchFolder.h"
#include "platform/db/DbClient.h"
#include "platform/task/Services.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ArenaRunEndTest : public battletest::PlayFixture {
protected:
    // Binds the global device and database entry points to services made for this test, seeded
    // from the content folder. The begin-frame listener passes each frame of the play loop on to
    // the services, which lets database work move while the test steps frames.
    ArenaRunEndTest()
        : services(platform::Services::ForTests(
              dir.Path(), {{"db.seed", (std::filesystem::path(GAME_CONTENT_DIR) / "online" / "seed.json").string()}})) {
        DeviceServices::Bind(*services);
        FirebaseDatabaseManager::Bind(services->Database());
        FirebaseDatabaseManager::Instance = nullptr;
        rt.beginFrame.AddListener([this](double realDelta) { services->BeginFrame(realDelta); });
    }
    // Unbinds while services is still alive, since members are destroyed only after this body. The
    // game mode is static and would otherwise stay arena for later tests.
    ~ArenaRunEndTest() override {
        FirebaseDatabaseManager::Unbind();
        DeviceServices::Unbind();
        GameSetup::gameMode = GameMode::normal;
    }

    // Declared before services, because the constructor passes dir.Path() to ForTests and members
    // are initialised in declaration order.
    platform::testing::ScratchFolder dir;
    std::unique_ptr<platform::Services> services;
};

TEST_F(ArenaRunEndTest, TheRunsEntryIsInItsRoomWhenTheSummaryOpens) {
    UseStages(1);
    GameSetup::gameMode = GameMode::arena;
    GameDatas::SetPlayerName("Ann");
    Play();
    FirebaseDatabaseManager::Init();
    GamePlay_Data::SetGold(75);
    controller->EndGame(false);
    // Waiting for the summary's first entry, not for the database, is what makes the read below
    // show that the write came first.
    ASSERT_TRUE(rt.StepUntil([&] { return !summary->entries.empty(); }, 600));
    EXPECT_TRUE(Open("BoardSummaryArena"));

    const std::string id = LocalUser::instance().id();
    // Reads the node directly under Rank1 and Room0, so the check does not depend on the arena's
    // own reading code.
    auto read = services->Database().ReadTask(platform::db::Path::Fixed("ArenaVer3/rankDatas/Rank1/rooms/Room0/playerDatas").Child(id));
    ASSERT_TRUE(rt.StepUntil([&] { return read.Done(); }, 120));
    ASSERT_TRUE(read.IsCompleted());
    const auto& stored = read.Result().snapshot.value;
    EXPECT_EQ(stored["playerName"], platform::db::Value("Ann"));
    EXPECT_EQ(stored["goldCollected"], platform::db::Value(75));
    EXPECT_EQ(stored["id"], platform::db::Value(id));
}

}  // namespace
