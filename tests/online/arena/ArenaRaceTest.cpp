// Several players' devices on one arena, through dbserver: the requests that decide a race are
// held at the server's barriers until every device has sent its own, and each frame pumps the
// devices in an order drawn from a seeded generator. After every case the tree must still make
// sense for everybody.
#include "online/arena/ArenaAPI.h"

#include "online/support/ArenaTrees.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace onlinetest {
namespace {

using pdb::Value;

constexpr unsigned kSeeds[] = {1, 7, 42};

// Runs on Backend::Rest, where world.hooks gives the tests barriers, faults and a request log. A
// test seeds the tree, adds its devices and sets its barrier before sending, since the barrier has
// to be there when the first request arrives.
class ArenaRace : public ::testing::TestWithParam<unsigned> {
protected:
    ArenaRace() : world(Backend::Rest, GetParam()) {}

    // Adds to the devices already there, so a second call gives each player another client: after
    // Devices(2) twice, D(0) and D(2) are player 1, D(1) and D(3) player 2.
    void Devices(int count, int first = 1) {
        for (int i = 0; i < count; ++i) world.AddDevice(PlayerId(first + i));
    }
    Device& D(int i) { return *world.Devices()[i]; }
    int Count() { return static_cast<int>(world.Devices().size()); }

    // Every device posts at once; their answers.
    std::vector<bool> PostAll(int seconds = 100) {
        // Sized before anything is sent: the callbacks write by index through a reference, so the
        // vector must not be resized or go out of scope while one can still come.
        std::vector<std::optional<bool>> answers(Count());
        for (int i = 0; i < Count(); ++i) {
            Arena_RankData_Room_PlayerData entry;
            entry.time = engine::TimeSpan::FromSeconds(seconds + i);
            ArenaAPI::PostData(entry, [&answers, i](bool ok) { answers[i] = ok; }, D(i).ctx);
        }
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        // An answer that never came is counted as false below.
        EXPECT_TRUE(world.RunUntil([&] {
            for (auto& a : answers)
                if (!a) return false;
            return true;
        }));
        std::vector<bool> out;
        for (auto& a : answers) out.push_back(a.value_or(false));
        return out;
    }
    // Holds requests with this method and path until the given number of them has arrived or 20
    // seconds have passed. A barrier that timed out leaves a mark in the log, which CheckTree
    // turns into a failure, so a race that never met does not pass unnoticed.
    void Hold(const std::string& method, const std::string& node, int parties) {
        world.hooks->Barrier(R"({"method":")" + method + R"(","path":")" + node + R"(","parties":)" +
                             std::to_string(parties) + R"(,"timeoutMs":20000})");
    }
    void Fault(const std::string& method, const std::string& node, int count = 1) {
        world.hooks->Fault(R"({"method":")" + method + R"(","path":")" + node +
                           R"(","action":"status","status":500,"count":)" + std::to_string(count) + "}");
    }

    // Hides the free function Arena that builds seeds, which is why the tests here write
    // onlinetest::Arena for that. The tree is fetched anew on each call, so a value kept from
    // before a request is stale.
    Value Arena() { return Value(world.Tree()["ArenaVer3"]); }
    Value RoomOf(int rank, int room) {
        return Value(Arena()["rankDatas"]["Rank" + std::to_string(rank)]["rooms"]["Room" + std::to_string(room)]);
    }
    Value PointerOf(const std::string& id) { return Value(Arena()["playerDatas"][id]); }
    std::int64_t LastRoom(int rank) {
        // A missing lastRoom reads as -1, below the numbers the tests pass to CheckTree, so losing
        // the node fails that comparison too.
        return Arena()["rankDatas"]["Rank" + std::to_string(rank)]["info"]["lastRoom"].AsInt().value_or(-1);
    }

    // What must hold whatever the interleaving.
    void CheckTree(const std::map<int, int>& lastRoomBefore) {
        world.Settle();
        const Value arena = Arena();
        for (const auto& [rank, before] : lastRoomBefore) EXPECT_GE(LastRoom(rank), before) << "lastRoom fell";
        if (const auto* pointers = arena["playerDatas"].AsObject()) {
            for (const auto& [id, p] : *pointers) {
                // The fallbacks decide what a missing field means: rank 0 lies outside 1 to 10 and
                // fails, while room -2 is negative like the -1 of a player without a room, so it
                // is not looked up.
                const auto rank = p["rank"].AsInt().value_or(0);
                EXPECT_GE(rank, 1) << id;
                EXPECT_LE(rank, 10) << id;
                const auto room = p["room"].AsInt().value_or(-2);
                if (room >= 0)
                    EXPECT_TRUE(RoomOf(static_cast<int>(rank), static_cast<int>(room))["info"].IsObject())
                        << id << " points at a room without info";
            }
        }
        std::map<std::string, int> infoWrites, takes;
        const Value log = world.hooks->Log();
        for (const auto& e : *log.AsArray()) {
            const std::string method = *e["method"].AsString();
            const std::string path = *e["path"].AsString();
            EXPECT_EQ(e["query"].AsString()->find("timed out"), std::string::npos) << "a barrier never filled: " << path;
            // Requests that lost their race or met a fault changed nothing, so only those answered
            // 200 count. Five devices opening one room may each try to PUT its info, but just one
            // may succeed.
            const bool ok = e["status"].AsInt() == 200;
            if (ok && method == "PUT" && path.find("/rooms/") != std::string::npos && path.ends_with("/info.json"))
                ++infoWrites[path];
            if (ok && method == "DELETE" && path.find("/resultDatas/") != std::string::npos) ++takes[path];
        }
        for (const auto& [path, n] : infoWrites) EXPECT_EQ(n, 1) << path << " written again";
        for (const auto& [path, n] : takes) EXPECT_EQ(n, 1) << path << " taken twice";
        for (auto& d : world.Devices()) EXPECT_FALSE(d->overlay) << d->id << " left the overlay on";
    }

    OnlineWorld world;
};

TEST_P(ArenaRace, TenDevicesJoiningAnEmptyRankShareOneRoom) {
    world.Seed(onlinetest::Arena(1, 0));
    Devices(10);
    // All ten have asked for Room0 before the barrier lets them go, so they meet at a room that is
    // not there yet. One info write must win and the others join that room, leaving lastRoom at 0.
    Hold("GET", "/ArenaVer3/rankDatas/Rank1/rooms/Room0", 10);
    for (bool ok : PostAll()) EXPECT_TRUE(ok);
    EXPECT_EQ(LastRoom(1), 0);
    EXPECT_EQ(RoomOf(1, 0)["playerDatas"].AsObject()->size(), 10u);
    for (auto& d : world.Devices()) EXPECT_EQ(PointerOf(d->id)["room"], Value(0));
    CheckTree({{1, 0}});
}

TEST_P(ArenaRace, FiveMeetingAFullRoomOpenTheNextOneTogether) {
    world.Seed(onlinetest::Arena(1, 2, "\"Room2\":" + Room(3, Entries(100, 50))));
    Devices(5);
    Hold("GET", "/ArenaVer3/rankDatas/Rank1/rooms/Room2", 5);
    for (bool ok : PostAll()) EXPECT_TRUE(ok);
    // Each device met room 2 full at 50 and went for 2 + 1 = 3; counting on from a lastRoom that
    // another had just raised would give 4.
    EXPECT_EQ(LastRoom(1), 3);
    EXPECT_EQ(RoomOf(1, 3)["playerDatas"].AsObject()->size(), 5u);
    EXPECT_EQ(RoomOf(1, 2)["playerDatas"].AsObject()->size(), 50u);
    CheckTree({{1, 2}});
}

TEST_P(ArenaRace, FiveMeetingFortyEightEntriesAllJoinPastTheLimit) {
    world.Seed(onlinetest::Arena(1, 2, "\"Room2\":" + Room(3, Entries(100, 48))));
    Devices(5);
    // All five read 48 entries, below the limit of 50, so each joins: 48 + 5 = 53, and no room 3
    // is opened.
    Hold("GET", "/ArenaVer3/rankDatas/Rank1/rooms/Room2", 5);
    for (bool ok : PostAll()) EXPECT_TRUE(ok);
    EXPECT_EQ(LastRoom(1), 2);
    EXPECT_EQ(RoomOf(1, 2)["playerDatas"].AsObject()->size(), 53u) << "the limit is checked on the room as read";
    CheckTree({{1, 2}});
}

TEST_P(ArenaRace, RoomsOpenedTogetherOnlyEverRaiseLastRoom) {
    world.Seed(onlinetest::Arena(1, 7));
    Devices(3);
    Hold("GET", "/ArenaVer3/rankDatas/Rank1/info/lastRoom", 3);
    // Only 8 is above the seeded 7. The three meet while reading lastRoom, so a blind write of 5
    // or 6 could land on top of the 8; the losing numbers must leave it alone, yet their rooms
    // still get an info.
    const int rooms[] = {5, 8, 6};
    std::vector<std::optional<bool>> answers(3);
    for (int i = 0; i < 3; ++i) ArenaAPI::CreateRoom(1, rooms[i], [&answers, i](bool ok) { answers[i] = ok; }, D(i).ctx);
    ASSERT_TRUE(world.RunUntil([&] { return answers[0] && answers[1] && answers[2]; }));
    for (auto& a : answers) EXPECT_TRUE(*a);
    EXPECT_EQ(LastRoom(1), 8);
    for (int room : rooms) EXPECT_TRUE(RoomOf(1, room)["info"].IsObject()) << room;
    CheckTree({{1, 7}});
}

TEST_P(ArenaRace, ConditionalWritesThatAlwaysLoseGiveFalseAndWriteNothing) {
    world.Seed(onlinetest::Arena(1, 0));
    const std::string before = world.Dump();
    Devices(1);
    // Makes conditional writes under the arena lose up to 1000 times, more than the client
    // retries, so it has to give up and answer instead of looping.
    world.hooks->Fault(R"({"prefix":"/ArenaVer3","action":"etag","count":1000})");
    EXPECT_FALSE(PostAll()[0]);
    EXPECT_EQ(world.Dump(), before);
    CheckTree({{1, 0}});
}

TEST_P(ArenaRace, TwoMembersClosingOneRoomEachTakeTheirResultOnce) {
    std::string pointers = Pointer(PlayerId(1), 6, 0) + "," + Pointer(PlayerId(2), 6, 0);
    world.Seed(onlinetest::Arena(6, 0, "\"Room0\":" + Room(26, Entries(1, 30)), pointers));
    Devices(2);
    // At 26 hours the room is past its 24 hours and the summary hour, so both members may close
    // it. They meet while reading it, still open.
    Hold("GET", "/ArenaVer3/rankDatas/Rank6/rooms/Room0", 2);
    std::vector<std::optional<bool>> closed(2);
    for (int i = 0; i < 2; ++i) ArenaAPI::CaculateAndCleanCurrentRoom([&closed, i](bool ok) { closed[i] = ok; }, D(i).ctx);
    ASSERT_TRUE(world.RunUntil([&] { return closed[0] && closed[1]; }));
    // Either device may win and the other may get false, so one true is enough. The 30 results
    // checked below show that the second attempt did not spoil the first.
    EXPECT_TRUE(*closed[0] || *closed[1]);
    EXPECT_EQ(RoomOf(6, 0)["activate"], Value(false));
    EXPECT_EQ(RoomOf(6, 0)["resultDatas"].AsObject()->size(), 30u);

    // Each takes its result from two boards at once (two clients of one player, since one
    // client sends in order): once each.
    Devices(2);
    Hold("GET", "/ArenaVer3/rankDatas/Rank6/rooms/Room0/resultDatas/" + PlayerId(1), 2);
    std::vector<std::optional<std::optional<Arena_RankData_Room_ResultData>>> taken(4);
    for (int i = 0; i < 4; ++i)
        ArenaAPI::CaculateRewardAndRank([&taken, i](auto r) { taken[i] = r; }, D(i).ctx);
    ASSERT_TRUE(world.RunUntil([&] { return taken[0] && taken[1] && taken[2] && taken[3]; }));
    EXPECT_EQ(static_cast<int>(taken[0]->has_value()) + static_cast<int>(taken[2]->has_value()), 1);
    EXPECT_EQ(static_cast<int>(taken[1]->has_value()) + static_cast<int>(taken[3]->has_value()), 1);
    // 6 + 1 = 7 and not 8: the promotion was applied once although two clients asked for it.
    EXPECT_EQ(PointerOf(PlayerId(1))["rank"], Value(7));
    EXPECT_EQ(PointerOf(PlayerId(1))["room"], Value(-1));
    CheckTree({{6, 0}});
}

TEST_P(ArenaRace, APostMeetingTheClosingDoesNotLockItsPosterOut) {
    // Player 1 closes the room while player 2, whose entry never reached it, posts into it.
    std::string pointers = Pointer(PlayerId(1), 2, 0) + "," + Pointer(PlayerId(2), 2, 0);
    // Entries(3, 5) makes players 3 to 7, so player 2 has a pointer at the room but no entry in
    // it.
    world.Seed(onlinetest::Arena(2, 0, "\"Room0\":" + Room(26, Entries(3, 5)), pointers));
    Devices(2);
    Hold("GET", "/ArenaVer3/rankDatas/Rank2/rooms/Room0", 2);
    std::optional<bool> closed, posted;
    ArenaAPI::CaculateAndCleanCurrentRoom([&](bool ok) { closed = ok; }, D(0).ctx);
    Arena_RankData_Room_PlayerData entry;
    entry.time = engine::TimeSpan::FromSeconds(9000);
    ArenaAPI::PostData(entry, [&](bool ok) { posted = ok; }, D(1).ctx);
    // The value of posted is not checked, only awaited: whether the post or the closing gets to
    // write first is left open.
    ASSERT_TRUE(world.RunUntil([&] { return closed && posted; }));
    EXPECT_TRUE(*closed);
    EXPECT_EQ(RoomOf(2, 0)["activate"], Value(false));

    EXPECT_TRUE(RoomOf(2, 0)["resultDatas"][PlayerId(2)].IsNull());

    // It has no result to take, yet it plays on in a room of its rank.
    std::optional<std::optional<Arena_RankData_Room_ResultData>> taken;
    ArenaAPI::CaculateRewardAndRank([&](auto r) { taken = r; }, D(1).ctx);
    ASSERT_TRUE(world.RunUntil([&] { return taken.has_value(); }));
    EXPECT_FALSE(*taken);
    std::optional<bool> again;
    ArenaAPI::PostData(entry, [&](bool ok) { again = ok; }, D(1).ctx);
    ASSERT_TRUE(world.RunUntil([&] { return again.has_value(); }));
    EXPECT_TRUE(*again);
    // Room0 is closed and was the rank's last room, so the post moves on to 0 + 1 = 1.
    EXPECT_EQ(PointerOf(PlayerId(2))["room"], Value(1));
    EXPECT_TRUE(RoomOf(2, 1)["playerDatas"][PlayerId(2)].IsObject());
    CheckTree({{2, 0}});
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArenaRace, ::testing::ValuesIn(kSeeds));

// A fault at any step of posting ends it with false, and never as if nothing were stored: the
// rank-7 pointer is not rewritten as rank 1, and no room that failed to read is joined.
TEST(ArenaPostFaults, EveryFailedStepAnswersFalseAndKeepsThePointer) {
    const std::string me = PlayerId(1);
    const std::string rank7 = "/ArenaVer3/rankDatas/Rank7";
    struct Case {
        const char* name;
        int pointerRoom;  // -1: the player has no room; 3: it is in Room3
        std::string method, node;
    };
    // The first four cases break a post by a member of Room3, the last six one by a player without
    // a room. There the last room, 4, is closed, so the post has to open 4 + 1 = 5. The
    // transactions are broken at their GET, since they read the node before writing it.
    const Case cases[] = {
        {"pointer read", 3, "GET", "/ArenaVer3/playerDatas/" + me},
        {"room read", 3, "GET", rank7 + "/rooms/Room3"},
        {"stored entry read", 3, "GET", rank7 + "/rooms/Room3/playerDatas/" + me},
        {"entry write", 3, "PUT", rank7 + "/rooms/Room3/playerDatas/" + me},
        {"pointer read, no room", -1, "GET", "/ArenaVer3/playerDatas/" + me},
        {"rank info read", -1, "GET", rank7 + "/info"},
        {"closed last room read", -1, "GET", rank7 + "/rooms/Room4"},
        {"lastRoom transaction", -1, "GET", rank7 + "/info/lastRoom"},
        {"room info transaction", -1, "GET", rank7 + "/rooms/Room5/info"},
        {"pointer write", -1, "PUT", "/ArenaVer3/playerDatas/" + me},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineWorld world(Backend::Rest);
        const std::string rooms = "\"Room3\":" + Room(2, Entry(me, 50, 0)) + ",\"Room4\":" +
                                  Room(2, Entries(100, 2), R"("activate":false)");
        // Rank 1 open too, as in the game's seed: a failure taken for "no pointer" would land there.
        std::string seed = onlinetest::Arena(7, 4, rooms, Pointer(me, 7, c.pointerRoom));
        // The searched text is 13 characters long, so the new rank goes in right behind the brace.
        // A replaced length of 0 makes this an insertion, and its final comma is needed because
        // Rank7 follows.
        seed.replace(seed.find("\"rankDatas\":{") + 13, 0, R"("Rank1":{"info":{"lastRoom":0,"duration":24}},)");
        world.Seed(seed);
        Device& device = world.AddDevice(me);
        // A count of 100 outlasts the retries, so the step fails for good instead of recovering.
        world.hooks->Fault(R"({"method":")" + c.method + R"(","path":")" + c.node +
                           R"(","action":"status","status":500,"count":100})");
        Arena_RankData_Room_PlayerData entry;
        // 60 seconds beats the stored 50, so an entry write that got through would show up in
        // Room3 as a changed time.
        entry.time = engine::TimeSpan::FromSeconds(60);
        std::optional<bool> answer;
        ArenaAPI::PostData(entry, [&](bool ok) { answer = ok; }, device.ctx);
        ASSERT_TRUE(world.RunUntil([&] { return answer.has_value(); }));
        EXPECT_FALSE(*answer);
        EXPECT_FALSE(device.overlay);
        world.Settle();
        const Value tree = world.Tree();
        const Value pointer(tree["ArenaVer3"]["playerDatas"][me]);
        EXPECT_EQ(pointer["rank"], Value(7));
        // Besides the seeded room the check allows 5, the one after the closed Room4; the rank has
        // to be 7 either way.
        EXPECT_TRUE(pointer["room"] == Value(c.pointerRoom) || pointer["room"] == Value(5)) << "only the opened room";
        const Value rooms7(tree["ArenaVer3"]["rankDatas"]["Rank7"]["rooms"]);
        EXPECT_EQ(rooms7["Room3"]["playerDatas"][me]["time"], Value("00:00:50"));
        EXPECT_TRUE(rooms7["Room4"]["playerDatas"][me].IsNull()) << "a closed room was joined";
        EXPECT_TRUE(rooms7["Room5"]["playerDatas"][me].IsNull());
        EXPECT_TRUE(tree["ArenaVer3"]["rankDatas"]["Rank1"]["rooms"].IsNull()) << "nothing written at rank 1";
    }
}

}  // namespace
}  // namespace onlinetest
