/*
 * Sends arena requests against a seeded database tree and compares both the answer and the tree
 * left behind. The fixture owns the world and one player's device; its helpers start a
 * callback-style request, pump the world until the answer arrives and return it as a plain value.
 * A test seeds first, then sends, then reads the tree afresh, and it can change me.id to make the
 * same device act for another player. The last test needs no world and checks the ranking
 * arithmetic directly.
 */
#include "online/arena/ArenaAPI.h"

#include "core/state/GameSetup.h"

#include "online/arena/ArenaSetup.h"
#include "online/support/ArenaTrees.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace onlinetest {
namespace {

using pdb::Value;

class ArenaFlowsTest : public ::testing::TestWithParam<Backend> {
protected:
    ArenaFlowsTest() : world(GetParam()), me(world.AddDevice(PlayerId(1))) {}

    // Turns a callback into a return value by pumping the world until the lambda has filled
    // answer. If it never does, the expectation fails and T{} is returned, so a bool reads as
    // false; only that failure tells a lost callback from a real refusal.
    template <typename T>
    T Await(std::optional<T>& answer) {
        EXPECT_TRUE(world.RunUntil([&] { return answer.has_value(); })) << "no callback";
        EXPECT_FALSE(me.overlay) << "the overlay is off once the answer has come";
        return answer.value_or(T{});
    }
    bool Post(int seconds, int kills) {
        Arena_RankData_Room_PlayerData entry;
        entry.time = engine::TimeSpan::FromSeconds(seconds);
        entry.countKilled = kills;
        std::optional<bool> answer;
        ArenaAPI::PostData(entry, [&](bool ok) { answer = ok; }, me.ctx);
        return Await(answer);
    }
    bool CreateRoom(int rank, int room) {
        std::optional<bool> answer;
        ArenaAPI::CreateRoom(rank, room, [&](bool ok) { answer = ok; }, me.ctx);
        return Await(answer);
    }
    bool Close() {
        std::optional<bool> answer;
        ArenaAPI::CaculateAndCleanCurrentRoom([&](bool ok) { answer = ok; }, me.ctx);
        return Await(answer);
    }
    // The outer optional says that the callback came, the inner one whether there was a result. An
    // empty result still fills the outer one, so Await ends normally.
    std::optional<Arena_RankData_Room_ResultData> TakeResult() {
        std::optional<std::optional<Arena_RankData_Room_ResultData>> answer;
        ArenaAPI::CaculateRewardAndRank([&](auto result) { answer = result; }, me.ctx);
        return Await(answer);
    }
    Value At(std::initializer_list<const char*> keys) {
        Value v = world.Tree();
        for (const char* k : keys) v = Value(v[k]);
        return v;
    }
    Value MyPointer() { return At({"ArenaVer3", "playerDatas"})[me.id]; }

    // Must stay declared before me: members are initialised in declaration order, and me refers to
    // a device that world creates.
    OnlineWorld world;
    Device& me;
};

TEST_P(ArenaFlowsTest, CreateRoomOnlyRaisesLastRoomAndKeepsTheFirstInfo) {
    world.Seed(Arena(5, 7, "\"Room3\":" + Room(2, "")));
    GameSetup::stageSelected = 4;
    EXPECT_TRUE(CreateRoom(5, 5));
    EXPECT_EQ(At({"ArenaVer3", "rankDatas", "Rank5", "info", "lastRoom"}), Value(7));
    const Value info = At({"ArenaVer3", "rankDatas", "Rank5", "rooms", "Room5", "info"});
    EXPECT_EQ(info["map"], Value(4));
    EXPECT_EQ(*info["timeCreatedJson"].AsString(), "\"2026-03-01T12:00:00Z\"");

    EXPECT_TRUE(CreateRoom(5, 3)) << "another device opened it first: the same room";
    // The selected stage is 4 by now, so a map still at 2 shows that the seeded info was not
    // rewritten, although the answer is true.
    EXPECT_EQ(At({"ArenaVer3", "rankDatas", "Rank5", "rooms", "Room3", "info", "map"}), Value(2));
    EXPECT_TRUE(CreateRoom(5, 9));
    EXPECT_EQ(At({"ArenaVer3", "rankDatas", "Rank5", "info", "lastRoom"}), Value(9));
    GameSetup::stageSelected = 1;

    // Closing is a transaction that only ever sets false, and a closed room stays closed.
    for (int round = 0; round < 2; ++round) {
        std::optional<bool> closed;
        ArenaAPI::DeactivateRoom(5, 3, [&](bool ok) { closed = ok; }, me.ctx);
        EXPECT_TRUE(Await(closed));
        EXPECT_EQ(At({"ArenaVer3", "rankDatas", "Rank5", "rooms", "Room3", "activate"}), Value(false));
    }
}

TEST_P(ArenaFlowsTest, PostDataJoinsOpensOrKeepsTheBetterEntry) {
    struct Case {
        const char* name;
        std::string seed;
        int seconds, kills;
        int room;              // the room the entry must end in
        int lastRoom;          // the rank's lastRoom afterwards
        const char* stored;    // the stored entry's time afterwards
    };
    const std::string mine = Entry(PlayerId(1), 60, 10);
    // Room's first number is its age in hours and the default lifetime is 24, so 3 is open and 25
    // is past it. Entries(50, 10) makes ten entries from player 50 on, clear of player 1. Time is
    // compared before kills: 61 s with 0 kills replaces 60 s with 10, while 59 s with 99 does not.
    const Case cases[] = {
        {"a new rank opens its room 0", Arena(1, 0), 30, 1, 0, 0, "00:00:30"},
        {"the open last room is joined", Arena(1, 2, "\"Room2\":" + Room(3, Entries(50, 10))), 30, 1, 2, 2, "00:00:30"},
        {"a full last room opens the next", Arena(1, 2, "\"Room2\":" + Room(3, Entries(50, 50))), 30, 1, 3, 3,
         "00:00:30"},
        {"a room past its lifetime opens the next", Arena(1, 2, "\"Room2\":" + Room(25, Entries(50, 3))), 30, 1, 3, 3,
         "00:00:30"},
        {"a missing last room is opened under its number", Arena(1, 4), 30, 1, 4, 4, "00:00:30"},
        {"equal entry stays", Arena(1, 2, "\"Room2\":" + Room(3, mine), Pointer(PlayerId(1), 1, 2)), 60, 10, 2, 2,
         "00:01:00"},
        {"shorter with more kills stays", Arena(1, 2, "\"Room2\":" + Room(3, mine), Pointer(PlayerId(1), 1, 2)), 59, 99, 2,
         2, "00:01:00"},
        {"longer replaces", Arena(1, 2, "\"Room2\":" + Room(3, mine), Pointer(PlayerId(1), 1, 2)), 61, 0, 2, 2,
         "00:01:01"},
        {"a member posts into its room in the summary hour",
         Arena(1, 2, "\"Room2\":" + Room(24, mine), Pointer(PlayerId(1), 1, 2)), 90, 0, 2, 2, "00:01:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Seed(c.seed);
        // True is expected even where the stored entry stays: a weaker post is handled, not
        // refused.
        EXPECT_TRUE(Post(c.seconds, c.kills));
        EXPECT_EQ(MyPointer()["room"], Value(c.room));
        EXPECT_EQ(At({"ArenaVer3", "rankDatas", "Rank1", "info", "lastRoom"}), Value(c.lastRoom));
        const Value stored = At({"ArenaVer3", "rankDatas", "Rank1", "rooms"})["Room" + std::to_string(c.room)]
                                 ["playerDatas"][me.id];
        EXPECT_EQ(stored["time"], Value(c.stored));
        EXPECT_EQ(stored["id"], Value(me.id));
    }
}

TEST_P(ArenaFlowsTest, PostDataAnswersFalseWithoutSendingWhenItCannotPost) {
    world.Seed(Arena(1, 0));
    const std::string before = world.Dump();
    me.online = false;
    EXPECT_FALSE(Post(30, 1));
    // Back online, so that the next refusal can only come from the id, whose slash would split the
    // key in a database path.
    me.online = true;
    me.id = "bad/id";
    EXPECT_FALSE(Post(30, 1));
    me.id = PlayerId(1);
    EXPECT_EQ(world.Dump(), before);
    // A rank without its info can't be joined.
    world.Seed(R"({"ArenaVer3":{"activate":true}})");
    // Player 1 has no pointer in this seed, which counts as rank 1 without a room, and there is no
    // rank 1 to read.
    EXPECT_FALSE(Post(30, 1));
    EXPECT_EQ(world.Dump(), R"({"ArenaVer3":{"activate":true}})") << "nothing written";
}

// A closed room whose result the player has taken, or never had: the player is not locked out.
TEST_P(ArenaFlowsTest, APointerAtAClosedRoomWithoutAResultMovesOn) {
    world.Seed(Arena(3, 5, "\"Room5\":" + Room(30, "", R"("activate":false)"), Pointer(PlayerId(1), 3, 5)));
    EXPECT_TRUE(Post(40, 2));
    EXPECT_EQ(MyPointer()["rank"], Value(3));
    EXPECT_EQ(MyPointer()["room"], Value(6));
    EXPECT_TRUE(At({"ArenaVer3", "rankDatas", "Rank3", "rooms", "Room6", "playerDatas"})[me.id].IsObject());

    // With a result waiting, the board takes it first.
    world.Seed(Arena(3, 5,
                     "\"Room5\":" + Room(30, "", R"("activate":false,"resultDatas":{")" + me.id + R"(":{"id":")" +
                                                     me.id + R"(","rank":3,"top":1,"rankPlus":1}})"),
                     Pointer(PlayerId(1), 3, 5)));
    // Refused with the pointer left at 5: moving it on would cut the player off from the result
    // still held in Room5.
    EXPECT_FALSE(Post(40, 2));
    EXPECT_EQ(MyPointer()["room"], Value(5));
}

TEST_P(ArenaFlowsTest, ARoomClosesOnlyAfterItsSummaryHourAndEachMemberTakesItsResultOnce) {
    // Besides 21 good entries the room holds bad, whose id differs from its key, and zz, which is
    // no object. Neither gets a result, so 23 children give 21 results.
    const std::string room = "\"Room0\":" + Room(25, Entries(1, 21) + ",\"bad\":{\"id\":\"other\"},\"zz\":7");
    world.Seed(Arena(4, 0, room, Pointer(PlayerId(1), 4, 0) + "," + Pointer(PlayerId(21), 4, 0)));
    // The room is 25 hours old with a lifetime of 24, so 24 + 1 is just reached. Closing needs
    // strictly more, which the added second gives.
    EXPECT_FALSE(Close()) << "exactly duration + 1 h is still the summary hour";
    world.now = world.now.AddSeconds(1);
    EXPECT_TRUE(Close()) << "one malformed entry does not stop the closing";
    EXPECT_FALSE(Close()) << "closed already";
    const Value closed = At({"ArenaVer3", "rankDatas", "Rank4", "rooms", "Room0"});
    EXPECT_EQ(closed["activate"], Value(false));
    EXPECT_TRUE(closed["playerDatas"].IsNull());
    EXPECT_EQ(closed["resultDatas"].AsObject()->size(), 21u);

    auto result = TakeResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->top, 1);
    EXPECT_EQ(result->rankPlus, 1);
    EXPECT_EQ(MyPointer()["rank"], Value(5));
    EXPECT_EQ(MyPointer()["room"], Value(-1));
    EXPECT_FALSE(TakeResult()) << "a result is taken once";

    // The same device now acts for player 21, whose result must still be there after player 1 took
    // its own. Place 21 is too low to rise and too high to drop, so the rank stays 4.
    me.id = PlayerId(21);
    result = TakeResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->top, 21);
    EXPECT_EQ(result->rankPlus, 0);
    EXPECT_EQ(MyPointer()["rank"], Value(4));
}

TEST_P(ArenaFlowsTest, TheRoomCurrentIsThePointersRoomWithItsRankLifetime) {
    world.Seed(Arena(2, 1, "\"Room1\":" + Room(3, Entries(1, 2)), Pointer(PlayerId(1), 2, 1), 12));
    std::optional<ArenaRoomCurrent> current;
    ArenaAPI::GetRoomCurrent([&](const ArenaRoomCurrent& c) { current = c; }, me.ctx);
    Await(current);
    EXPECT_EQ(current->rank, 2);
    EXPECT_EQ(current->room, 1);
    EXPECT_EQ(current->duration, 12);
    ASSERT_TRUE(current->data);
    EXPECT_EQ(current->data->playerDatas.size(), 2u);

    me.id = PlayerId(9);
    // Without the reset Await would find the old answer and return before the second callback.
    current.reset();
    ArenaAPI::GetRoomCurrent([&](const ArenaRoomCurrent& c) { current = c; }, me.ctx);
    Await(current);
    // A player without a pointer gets rank 1, room -1 and an empty room object rather than a
    // missing one.
    EXPECT_EQ(current->rank, 1);
    EXPECT_EQ(current->room, -1);
    EXPECT_TRUE(current->data && current->data->playerDatas.empty());
}

TEST_P(ArenaFlowsTest, CancellingEverythingSilencesTheRequestsAndHidesTheOverlay) {
    world.Seed(Arena(1, 0, "", Pointer(PlayerId(1), 3, -1)));
    int calls = 0;
    ArenaAPI::GetPlayerData(me.id, [&](const ArenaRead<Arena_PlayerData>&) { ++calls; }, me.ctx);
    ArenaAPI::CheckServer([&](bool) { ++calls; }, me.ctx);
    EXPECT_TRUE(me.overlay);
    ArenaAPI::CancelAllProcess(me.ctx);
    EXPECT_FALSE(me.overlay);
    // Lets replies still under way arrive; without it a count of 0 would only mean that none had
    // come yet.
    world.Settle();
    EXPECT_EQ(calls, 0);

    std::optional<ArenaRead<Arena_PlayerData>> pointer;
    ArenaAPI::GetPlayerData(me.id, [&](const ArenaRead<Arena_PlayerData>& r) { pointer = r; }, me.ctx);
    Await(pointer);
    ASSERT_TRUE(pointer->value);
    EXPECT_EQ(pointer->value->rank, 3) << "the next request is served";
}

INSTANTIATE_TEST_SUITE_P(Backends, ArenaFlowsTest, ::testing::Values(Backend::Embedded, Backend::Rest),
                         [](const auto& info) { return std::string(Name(info.param)); });

// With 45 entries at rank 5, places 1 to 10 rise, 11 to 40 stay and 41 to 45 drop. With 20 entries
// or fewer nobody moves, at rank 10 nobody rises, and at rank 1 nobody drops.
TEST(ArenaRanking, PlacesMoveUpAndDownByTheRoomsSizeAndRank) {
    struct Case {
        int count, rank;
        int up, stay, down;
    };
    for (const Case& c : {Case{20, 5, 0, 20, 0}, Case{21, 5, 10, 11, 0}, Case{45, 5, 10, 30, 5}, Case{45, 10, 0, 40, 5},
                          Case{45, 1, 10, 35, 0}, Case{1, 5, 0, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.count) + " entries at rank " + std::to_string(c.rank));
        std::map<std::string, Arena_RankData_Room_PlayerData> entries;
        for (int i = 0; i < c.count; ++i) {
            Arena_RankData_Room_PlayerData e;
            e.id = PlayerId(i + 1);
            e.time = engine::TimeSpan::FromSeconds(1000 - i);  // player 1 best
            // Kills run against time: player 1 has the longest time and no kills, so ranking by
            // kills first would turn the order round.
            e.countKilled = i;
            entries[e.id] = e;
        }
        const auto results = ArenaAPI::RankEntries(entries, c.rank);
        int up = 0, stay = 0, down = 0;
        for (const auto& [id, r] : results) {
            EXPECT_EQ(r.id, id);
            EXPECT_EQ(r.rank, c.rank);
            const int place = std::stoi(id, nullptr, 16);
            EXPECT_EQ(r.top, place);
            up += r.rankPlus == 1;
            stay += r.rankPlus == 0;
            down += r.rankPlus == -1;
            // The limits differ in kind: place topToUp itself may still rise, while place
            // topToDown itself may not drop.
            if (r.rankPlus == 1) EXPECT_LE(place, ArenaSetup::topToUp);
            if (r.rankPlus == -1) EXPECT_GT(place, ArenaSetup::topToDown);
        }
        EXPECT_EQ(up, c.up);
        EXPECT_EQ(stay, c.stay);
        EXPECT_EQ(down, c.down);
    }
}

}  // namespace
}  // namespace onlinetest
