// The public profile and the leaderboard's query against both database backends, through
// simulated devices: what the player publishes, what another player reads back, and how the
// board ranks 250 published profiles.
#include "online/support/OnlineWorld.h"

#include "core/state/GameDatas.h"
#include "core/state/SavePrefs.h"
#include "core/tables/DroneDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/assets/Resources.h"
#include "online/leaderboard/Leaderboard.h"
#include "online/profile/Profile.h"
#include "online/user/LocalUser.h"
#include "platform/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace onlinetest;

// Every TEST_P here runs against a fresh simulated world. The preference store and the game
// tables, however, are reached through process-wide registrations, so the constructor installs
// them and the destructor takes them out again.
class ProfileTest : public ::testing::TestWithParam<Backend> {
protected:
    ProfileTest() : prefs(platform::Preferences::InMemory()), world(GetParam()), me(world.AddDevice(PlayerId(1))) {
        SavePrefs::SetStore(prefs.get());
        LocalUser::ResetCache();
        hero1.heroID = HeroID::hero1;
        // With this flag the hero counts as unlocked though nothing is stored for it. hero2 lacks
        // the flag, so GetMine leaves it out.
        hero1.unlockAwake = true;
        hero1.levelStart = 3;
        hero2.heroID = HeroID::hero2;
        drone1.droneID = DroneID::craze;
        // The registry holds raw pointers to the fixture's own members, so it must not stay
        // registered after they are gone.
        ResourcesData registry;
        registry.heroDatabases = {&hero1, &hero2};
        registry.droneDatabases = {&drone1};
        engine::Resources::Add("ResourcesData", std::move(registry));
    }
    ~ProfileTest() override {
        // An empty registry replaces the one pointing at hero1, hero2 and drone1 before those
        // members are destroyed. The store is detached next for the same reason: SavePrefs was
        // given a bare pointer that prefs owns.
        engine::Resources::Add("ResourcesData", ResourcesData{});
        SavePrefs::SetStore(nullptr);
        LocalUser::ResetCache();
    }

    // Runs the world until the callback answers. The separate done flag is needed because an empty
    // result is a valid answer, so waiting on got would never end for a missing profile.
    std::optional<Profile> Fetch(Device& device, const std::string& id) {
        std::optional<Profile> got;
        bool done = false;
        Profile::GetProfile(id, [&](const std::optional<Profile>& p) { got = p, done = true; }, device.ctx);
        EXPECT_TRUE(world.RunUntil([&] { return done; }));
        return got;
    }

    static Profile Published(int n, int stage, int stars = 0, int heroes = 0, int drones = 0) {
        Profile p;
        p.id = PlayerId(n);
        p.playerName = "P" + std::to_string(n);
        p.stageUnlocked = stage;
        p.starCollected = stars;
        for (int h = 0; h < heroes; ++h) p.heroes.emplace_back(HeroID::hero1, 1);
        for (int d = 0; d < drones; ++d) p.drone.emplace_back(DroneID::craze, 1);
        return p;
    }
    // One member of a JSON object, without outer braces, keyed by the profile's own id. The caller
    // adds the commas and the enclosing object.
    static std::string Entry(const Profile& p) { return "\"" + p.id + "\":" + engine::ToJson(p); }

    // Like Fetch, but for the leaderboard query. It also checks that the overlay is off once the
    // answer is in, whether or not there was a map.
    std::optional<LeaderboardAPI::Profiles> Board(Device& device) {
        std::optional<LeaderboardAPI::Profiles> got;
        bool done = false;
        LeaderboardAPI::LoadDatas(
            LeaderboardID::stageUnlocked, [&](const auto& p) { got = p, done = true; }, device.ctx);
        EXPECT_TRUE(world.RunUntil([&] { return done; }));
        EXPECT_FALSE(device.overlay);
        return got;
    }

    std::unique_ptr<platform::Preferences> prefs;
    HeroDatabase hero1, hero2;
    DroneDatabase drone1;
    OnlineWorld world;
    // Refers to a device held by world, so it is declared after world. It must stay valid when a
    // test adds a second device.
    Device& me;
};

TEST_P(ProfileTest, TheOwnProfileIsBuiltFromTheStoredStateAndReadsBackAsPublished) {
    GameDatas::SetPlayerName("Ann");
    GameDatas::SetNational(CountryCode::FR);
    GameDatas::SetPlayerExp(100);
    GameDatas::SetLevelHero(HeroID::hero1, 1);
    Profile mine = Profile::GetMine();
    EXPECT_EQ(mine.level, 1);
    EXPECT_FLOAT_EQ(mine.expRatio, 0.25f);
    // hero1 is unlocked from the start with no stored flag, and below its starting level.
    ASSERT_EQ(mine.heroes.size(), 1u);
    EXPECT_EQ(mine.heroes[0], std::make_pair(HeroID::hero1, 3));
    EXPECT_NE(engine::ToJson(mine).find(R"("drone":[])"), std::string::npos);

    // The id is both the key the record is stored under and part of the JSON compared below, so it
    // is set before the push.
    mine.id = me.id;
    bool pushed = false;
    mine.Push([&](bool ok) { pushed = ok; }, me.ctx);
    // The overlay is already up when Push returns, before any frame has run, and is down again
    // once the answer arrives.
    EXPECT_TRUE(me.overlay);
    ASSERT_TRUE(world.RunUntil([&] { return pushed; }));
    EXPECT_FALSE(me.overlay);

    Device& other = world.AddDevice(PlayerId(2));
    std::optional<Profile> read = Fetch(other, me.id);
    ASSERT_TRUE(read);
    // Comparing the JSON covers all serialized fields at once, including those not checked above.
    EXPECT_EQ(engine::ToJson(*read), engine::ToJson(mine));
    EXPECT_TRUE(read->drone.empty());
    // This id has a valid shape but no record, so the query runs and answers with no profile.
    EXPECT_FALSE(Fetch(other, PlayerId(9)));
}

TEST_P(ProfileTest, IdsOfTheWrongShapeSendNothingAndAnswerAtOnce) {
    for (const char* id : {"", "a", "../Backup", "a/b"}) {
        SCOPED_TRACE(id);
        bool answered = false;
        // Starts out filled, so finding it empty afterwards proves that the callback delivered an
        // empty result.
        std::optional<Profile> got = Profile{};
        Profile::GetProfile(id, [&](const std::optional<Profile>& p) { got = p, answered = true; }, me.ctx);
        EXPECT_TRUE(answered);
        EXPECT_FALSE(got);
        Profile p;
        p.id = id;
        // The optional tells a refusal (false) from a callback that never ran (empty). No frames
        // are run here, so both answers must come from inside the calls.
        std::optional<bool> pushed;
        Profile::PushProfile(p, [&](bool ok) { pushed = ok; }, me.ctx);
        EXPECT_EQ(pushed, std::optional<bool>(false));
        EXPECT_FALSE(me.overlay);
        EXPECT_TRUE(me.client->Idle());
    }
}

TEST_P(ProfileTest, RecordsFromOtherClientsAreClampedAndNamesShownPlain) {
    world.Seed(R"({"Profile":{")" + PlayerId(5) +
               R"(":{"id":"x","level":-4,"expRatio":9,"national":9999,"stageUnlocked":-1,"heroes":[{"Item1":77,"Item2":-3}]}}})");
    // The stored id "x" differs from the key, yet the record is still returned. The leaderboard,
    // in contrast, skips such a mismatch.
    std::optional<Profile> read = Fetch(me, PlayerId(5));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->level, 0);
    EXPECT_EQ(read->expRatio, 1.0f);
    EXPECT_EQ(read->national, CountryCode::none);
    EXPECT_EQ(read->stageUnlocked, 0);
    // The hero entry stays in the list despite its odd values; its level of -3 is raised to 0.
    ASSERT_EQ(read->heroes.size(), 1u);
    EXPECT_EQ(read->heroes[0].second, 0);

    struct Case {
        std::string stored, shown;
    };
    // Markup stays as literal text, control characters are removed without a replacement, and 30
    // letters are cut to 24. The last case drops the line separator U+2028 but keeps the two-byte
    // é before it.
    for (const Case& c : {Case{"<size=500%>Big", "<size=500%>Big"}, Case{"a\nb\tc\r", "abc"},
                          Case{std::string(30, 'x'), std::string(24, 'x')},
                          Case{"\xC3\xA9\xE2\x80\xA8z", "\xC3\xA9z"}}) {
        EXPECT_EQ(Profile::ShownName(c.stored), c.shown);
    }
}

TEST_P(ProfileTest, TheLeaderboardKeepsTheTwoHundredHighestAndSkipsBadRecords) {
    std::string tree = R"({"Profile":{)";
    // Player 100 + n gets stage n, so the ids run from 101 to 350 and stay clear of 900 and 901.
    for (int n = 1; n <= 250; ++n) tree += (n > 1 ? "," : "") + Entry(Published(100 + n, n));
    // Among the 200 highest: one whose id does not read and one stored under another player's key.
    tree += R"(,")" + PlayerId(900) + R"(":{"id":[1],"stageUnlocked":260,"heroes":"many"})";
    tree += R"(,")" + PlayerId(901) + R"(":{"id":")" + PlayerId(5) + R"(","stageUnlocked":270})";
    tree += "}}";
    world.Seed(tree);
    std::optional<LeaderboardAPI::Profiles> board = Board(me);
    ASSERT_TRUE(board);
    // The limit of 200 applies before bad records are dropped: stages 270 and 260 take two places
    // and are then skipped, leaving 250 down to 53, which is 198 profiles. Dropping them first
    // would give 200 profiles with a lowest stage of 51.
    EXPECT_EQ(board->size(), 198u);
    EXPECT_FALSE(board->count(PlayerId(900)));
    EXPECT_FALSE(board->count(PlayerId(901)));
    int lowest = 1000;
    for (const auto& [key, p] : *board) lowest = std::min(lowest, p.stageUnlocked);
    EXPECT_EQ(lowest, 53);
}

TEST_P(ProfileTest, NothingPublishedOrOfflineGivesNoMap) {
    // Something else stored: the database is open before the frames are counted.
    world.Seed(R"({"ArenaVer3":{"activate":true}})");
    EXPECT_FALSE(Board(me));
    // Being offline must still produce an answer, since Board fails if the callback does not run.
    me.online = false;
    EXPECT_FALSE(Board(me));
}

// A plain TEST, since sorting needs neither a backend nor the fixture.
TEST(LeaderboardSort, StageThenStarsThenHeroesThenDrones) {
    auto make = [](const char* id, int stage, int stars, int heroes, int drones) {
        Profile p;
        p.id = id;
        p.stageUnlocked = stage;
        p.starCollected = stars;
        p.heroes.resize(static_cast<std::size_t>(heroes));
        p.drone.resize(static_cast<std::size_t>(drones));
        return p;
    };
    // Listed worst first, with ids spelling the expected order. Neighbours differ at one deciding
    // key: a beats b on drones, b beats c on heroes, c beats d on stars, and d beats e on stage
    // despite e's 9 stars.
    std::vector<Profile> list = {make("e", 3, 9, 1, 1), make("d", 4, 1, 1, 1), make("c", 4, 2, 1, 1),
                                 make("b", 4, 2, 2, 0), make("a", 4, 2, 2, 1)};
    LeaderboardAPI::Sort(list);
    std::string order;
    for (const Profile& p : list) order += p.id;
    EXPECT_EQ(order, "abcde");
}

// Runs each TEST_P once per backend. The generated names become part of the test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Backends, ProfileTest, ::testing::Values(Backend::Embedded, Backend::Rest),
                         [](const auto& info) { return std::string(Name(info.param)); });

}  // namespace
