// The development seed's sample code under the game's rules, as the shared development server runs
// them: a player may claim a code and back up, but not write a code's record.
#include "online/cloud/GameCloud.h"
#include "online/giftcode/GiftCodeAPI.h"
#include "core/support/StateFixture.h"
#include "online/support/OnlineWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace onlinetest {
namespace {

// Builds the path of a file in the online content folder, so the test runs on the seed and rules
// the game ships with.
std::string ContentFile(const char* name) {
    return (std::filesystem::path(GAME_CONTENT_DIR) / "online" / name).string();
}

class GiftCodeRules : public statetest::StateFixture {};

TEST_F(GiftCodeRules, ThePlayerClaimsTheSampleCodeAndBacksUpButCannotWriteACode) {
    pdbt::TempFolder folder;
    pdbt::DbServerProcess server;
    std::string error;
    ASSERT_TRUE(server.Start({"--test-hooks", "--seed", ContentFile("seed.json"), "--rules", ContentFile("rules.json")},
                             folder.Path() / "stderr.txt", error))
        << error;
    OnlineWorld world(server);
    Device& me = world.AddDevice(PlayerId(1));
    // Starts a call that reports a bool and runs frames until it has. No answer fails the test and
    // counts as false.
    auto run = [&](auto start) {
        std::optional<bool> done;
        start([&](bool ok) { done = ok; });
        EXPECT_TRUE(world.RunUntil([&] { return done.has_value(); }));
        return done.value_or(false);
    };

    // The outer optional marks the callback, the inner one whether the code exists.
    std::optional<std::optional<GiftCode>> sample;
    GiftCodeAPI::Get("WELCOME", [&](std::optional<GiftCode> code) { sample = std::move(code); }, me.ctx);
    ASSERT_TRUE(world.RunUntil([&] { return sample.has_value(); }));
    ASSERT_TRUE(*sample);
    GiftCode code = **sample;
    ASSERT_EQ(code.actions.size(), 2u);
    // Joining keys and values checks both gifts and their order in one comparison.
    EXPECT_EQ(code.actions[0].key + code.actions[0].value + code.actions[1].key + code.actions[1].value, "gem100gold500");
    EXPECT_TRUE(run([&](auto cb) { GiftCodeAPI::InsertId("WELCOME", me.id, cb, me.ctx); }));
    EXPECT_TRUE(run([&](auto cb) { GameCloud::Backup(cb, me.ctx); }));

    // Taken after the claim and the backup, so the final comparison covers just the two refused
    // pushes.
    const std::string before = world.Dump();
    // First an existing code is raised to a million claims, then the same record is pushed under a
    // new name. The rules must refuse both, or a player could make gifts for everyone.
    code.max = 1'000'000;
    EXPECT_FALSE(run([&](auto cb) { GiftCodeAPI::Push(code, cb, me.ctx); }));
    code.codeId = "MINE";
    EXPECT_FALSE(run([&](auto cb) { GiftCodeAPI::Push(code, cb, me.ctx); }));
    EXPECT_EQ(world.Dump(), before);
}

}  // namespace
}  // namespace onlinetest
