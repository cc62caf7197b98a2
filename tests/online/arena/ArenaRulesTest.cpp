// A player's whole arena life on the development seed with the game's rules switched on, as the
// shared development server runs: nothing the game writes may touch an operator's node.
#include "online/account/AccountAPI.h"
#include "online/arena/ArenaAPI.h"
#include "online/support/OnlineWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace onlinetest {
namespace {

std::string ContentFile(const char* name) {
    return (std::filesystem::path(GAME_CONTENT_DIR) / "online" / name).string();
}

TEST(ArenaRules, AnArenaLifeNeedsNoOperatorNodeAndABanIsRefused) {
    pdbt::TempFolder folder;
    pdbt::DbServerProcess server;
    std::string error;
    ASSERT_TRUE(server.Start({"--test-hooks", "--seed", ContentFile("seed.json"), "--rules", ContentFile("rules.json")},
                             folder.Path() / "stderr.txt", error))
        << error;
    OnlineWorld world(server);
    Device& me = world.AddDevice(PlayerId(1));
    // Starts one asynchronous call and drives the world until its callback fires. If the callback
    // never comes, the EXPECT fails and value_or turns the empty result into false.
    auto run = [&](auto start) {
        std::optional<bool> done;
        start([&](bool ok) { done = ok; });
        EXPECT_TRUE(world.RunUntil([&] { return done.has_value(); }));
        return done.value_or(false);
    };
    Arena_RankData_Room_PlayerData entry;
    entry.time = engine::TimeSpan::FromSeconds(1);
    EXPECT_TRUE(run([&](auto cb) { ArenaAPI::PostData(entry, cb, me.ctx); })) << "the board's placeholder";
    entry.time = engine::TimeSpan::FromSeconds(300);
    EXPECT_TRUE(run([&](auto cb) { ArenaAPI::PostData(entry, cb, me.ctx); })) << "a run";

    // The clock has to move on before the clean-up and reward calls, which deal with the room the
    // run above was posted to.
    world.now = world.now.AddHours(25.5);
    EXPECT_TRUE(run([&](auto cb) { ArenaAPI::CaculateAndCleanCurrentRoom(cb, me.ctx); }));
    // The outer optional tells whether the callback ran, the inner one whether it brought a
    // result, so waiting and checking stay separate below.
    std::optional<std::optional<Arena_RankData_Room_ResultData>> taken;
    ArenaAPI::CaculateRewardAndRank([&](auto r) { taken = r; }, me.ctx);
    ASSERT_TRUE(world.RunUntil([&] { return taken.has_value(); }));
    ASSERT_TRUE(*taken);
    EXPECT_EQ((*taken)->top, 1);
    EXPECT_TRUE(run([&](auto cb) { ArenaAPI::PostData(entry, cb, me.ctx); })) << "the next room";

    // Taken just before the ban, so an equal dump afterwards shows that the ban attempt left the
    // database untouched.
    const std::string before = world.Dump();
    AccountAPI::Ban(me.id, me.ctx);
    world.Settle();
    EXPECT_EQ(world.Dump(), before);
    EXPECT_FALSE(me.overlay);
    // Goes through every logged request. Status 401 is accepted only on this player's own
    // PlayerBanned path; on another path it would mean that normal play had needed an operator's
    // node.
    const pdb::Value log = world.hooks->Log();
    for (const auto& e : *log.AsArray())
        if (*e["path"].AsString() != "/PlayerBanned/" + me.id + ".json")
            EXPECT_NE(e["status"], pdb::Value(401)) << *e["method"].AsString() << " " << *e["path"].AsString();
}

}  // namespace
}  // namespace onlinetest
