/*
 * Checks how the ban list and the required version are read from the database, with the same tests
 * run on two backends. A test seeds a JSON tree into the world, makes a call through the device's
 * context and steps the world until the callback has answered. Banned and Required wrap that wait
 * and also expect the device's overlay to be off afterwards. The ordering test at the end needs no
 * world.
 */
#include "online/account/AccountAPI.h"

#include "online/account/GameVersion.h"
#include "online/support/OnlineWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace onlinetest {
namespace {

class AccountAPITest : public ::testing::TestWithParam<Backend> {
protected:
    AccountAPITest() : world(GetParam()), me(world.AddDevice(PlayerId(1))) {}

    std::vector<std::string> Banned() {
        std::optional<std::vector<std::string>> answer;
        AccountAPI::GetListBanned([&](std::vector<std::string> ids) { answer = std::move(ids); }, me.ctx);
        EXPECT_TRUE(world.RunUntil([&] { return answer.has_value(); }));
        EXPECT_FALSE(me.overlay);
        // A timeout yields a list with one odd entry, so it cannot pass for an empty ban list.
        return answer.value_or(std::vector<std::string>{"no answer"});
    }
    std::optional<Version> Required() {
        // The outer optional says whether the callback has run, the inner one whether it brought a
        // version.
        std::optional<std::optional<Version>> answer;
        GameVersion::GetVersion([&](std::optional<Version> v) { answer = v; }, me.ctx);
        EXPECT_TRUE(world.RunUntil([&] { return answer.has_value(); }));
        EXPECT_FALSE(me.overlay);
        return answer.value_or(std::nullopt);
    }

    // Declared before me, because members are built in this order and me refers to a device that
    // world hands out.
    OnlineWorld world;
    Device& me;
};

TEST_P(AccountAPITest, OnlyIdsMarkedTrueAreBanned) {
    const std::string a(32, 'a'), b(32, 'b'), c(32, 'c');
    // Only a JSON true counts, so false and "yes" are left out; "x" is marked true but dropped for
    // the shape of its id.
    world.Seed(R"({"PlayerBanned":{")" + a + R"(":true,")" + b + R"(":false,")" + c +
               R"(":"yes","x":true,"other_id-7":true}})");
    EXPECT_EQ(Banned(), (std::vector<std::string>{a, "other_id-7"}));
    std::optional<bool> banned;
    AccountAPI::IsBanned(a, [&](bool v) { banned = v; }, me.ctx);
    ASSERT_TRUE(world.RunUntil([&] { return banned.has_value(); }));
    EXPECT_TRUE(*banned);
    banned.reset();
    AccountAPI::IsBanned("../Version", [&](bool v) { banned = v; }, me.ctx);
    ASSERT_TRUE(banned.has_value()) << "an id of the wrong shape is answered at once, unsent";
    EXPECT_FALSE(*banned);

    world.Seed("null");
    EXPECT_TRUE(Banned().empty());
    me.online = false;
    EXPECT_TRUE(Banned().empty());
}

TEST_P(AccountAPITest, TheVersionRecordReadsAsAVersionOrNotAtAll) {
    struct Case {
        const char* stored;
        std::optional<Version> expected;
    };
    const Case cases[] = {
        {R"("1.4.2")", Version::Parse("1.4.2")}, {R"("1.4")", Version::Parse("1.4")}, {R"("latest")", std::nullopt},
        {"14", std::nullopt},                     {"null", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        world.Seed(std::string(R"({"Version":{"Android":)") + c.stored + "}}");
        EXPECT_EQ(Required(), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, AccountAPITest, ::testing::Values(Backend::Embedded, Backend::Rest),
                         [](const auto& info) { return std::string(Name(info.param)); });

TEST(GameVersionOrder, PartsCompareAsNumbersAndAMissingPartIsLower) {
    // Compared as text, "10" would sort before "2".
    EXPECT_LT(*Version::Parse("1.4.2"), *Version::Parse("1.4.10"));
    EXPECT_LT(*Version::Parse("1.4"), *Version::Parse("1.4.0"));
    EXPECT_LT(*Version::Parse("1.9"), *Version::Parse("1.10"));
}

}  // namespace
}  // namespace onlinetest
