/*
 * Checks how arena records are read from stored JSON, written back and compared, without a server
 * or a clock. Each test feeds literal text through ParseJson into the ArenaRecords readers, then
 * looks at the typed result or at the text engine::ToJson makes of it. Missing fields take
 * defaults, out-of-range numbers are clamped or replaced, and a value of the wrong shape gives an
 * empty optional. The expected strings also pin the field order and number forms of the stored
 * text.
 */
#include "online/arena/Arena.h"

#include "online/arena/ArenaSetup.h"
#include "platform/db/ValueJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::db::ParseJson;
using platform::db::Value;

// Text that does not parse becomes a default Value, so a broken literal reaches the reader under
// test instead of throwing here.
Value Json(const std::string& text) { return ParseJson(text).value.value_or(Value()); }

const std::string kA(32, 'a');
const std::string kB(32, 'b');

TEST(ArenaRecords, StoredFormsKeepTheirDefaultsAndTheirShape) {
    struct Case {
        const char* stored;
        int rank, room;
    };
    // A pointer written by every installation; ranks read back within the arena's.
    for (const Case& c : {Case{"{}", 1, -1}, Case{R"({"id":"x","rank":7,"room":3})", 7, 3},
                          Case{R"({"rank":0,"room":-9})", 1, -1}, Case{R"({"rank":99})", 10, -1}}) {
        SCOPED_TRACE(c.stored);
        auto pointer = ArenaRecords::Pointer(Json(c.stored));
        ASSERT_TRUE(pointer);
        EXPECT_EQ(pointer->rank, c.rank);
        EXPECT_EQ(pointer->room, c.room);
    }
    // A value that is not an object gives no pointer at all, unlike {} which gives one full of
    // defaults.
    EXPECT_FALSE(ArenaRecords::Pointer(Json("5")));
    EXPECT_EQ(engine::ToJson(Arena_PlayerData{.id = kA, .rank = 3, .room = 2}),
              R"({"id":")" + kA + R"(","rank":3,"room":2})");

    EXPECT_EQ(ArenaRecords::RankInfo(Json(R"({"lastRoom":4})"))->duration, 24);
    EXPECT_EQ(ArenaRecords::RankInfo(Json(R"({"duration":12})"))->lastRoom, 0);

    Arena_RankData_Room_PlayerData entry;
    entry.id = kA;
    entry.heroSelected = HeroID::hero3;
    // 65 seconds is written as 00:01:05, and the heroSelected enum as its number, 3.
    entry.time = engine::TimeSpan::FromSeconds(65);
    entry.countKilled = 9;
    EXPECT_EQ(engine::ToJson(entry), R"({"id":")" + kA +
                                         R"(","playerName":"","playerLevel":0,"countryCode":0,"heroSelected":3,)"
                                         R"("droneSelected":0,"time":"00:01:05","countKilled":9,"goldCollected":0})");
    // Reads the written text back under its own key, so the writer and the reader are held to the
    // same time and enum forms.
    auto back = ArenaRecords::Entry(Json(engine::ToJson(entry)), kA);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->time, entry.time);
    EXPECT_EQ(back->heroSelected, HeroID::hero3);

    // The opening time is the complete JSON text of a date-time, quotes and all.
    Arena_RankData_Room_Info info;
    const engine::DateTime opened(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    info.SetTimeCreated(opened);
    EXPECT_EQ(info.timeCreatedJson, "\"2026-03-01T12:00:00Z\"");
    EXPECT_EQ(info.timeCreated(), opened);
    // Empty text, a date without its JSON quotes and a quoted word that is no date all fall back
    // to MinValue instead of failing.
    for (const char* unreadable : {"", "2026-03-01T12:00:00Z", "\"yesterday\""}) {
        info.timeCreatedJson = unreadable;
        EXPECT_EQ(info.timeCreated(), engine::DateTime::MinValue) << unreadable;
    }
}

TEST(ArenaRecords, ARoomIsAvailableBelowFiftyEntriesWhileActive) {
    struct Case {
        int entries;
        const char* activate;  // none: absent
        bool available;
    };
    // 49 and 50 sit on either side of the limit. With activate absent, 49 entries are still
    // available, so a missing flag counts as active; an empty room marked false is not.
    for (const Case& c : {Case{49, nullptr, true}, Case{50, nullptr, false}, Case{0, "false", false},
                          Case{3, "true", true}}) {
        std::string text = R"({"playerDatas":{)";
        for (int i = 0; i < c.entries; ++i) {
            // Room for 32 hex digits and the terminating zero.
            char id[33];
            // Zero padding gives each entry a distinct key of full length: i = 9 ends in 0a. Keys
            // of another length could be skipped by the reader, and the size check below would
            // fail.
            std::snprintf(id, sizeof id, "%032x", i + 1);
            text += std::string(i ? "," : "") + "\"" + id + "\":{\"id\":\"" + id + "\"}";
        }
        text += "}";
        if (c.activate) text += std::string(R"(,"activate":)") + c.activate;
        text += "}";
        auto room = ArenaRecords::Room(Json(text));
        ASSERT_TRUE(room);
        EXPECT_EQ(static_cast<int>(room->playerDatas.size()), c.entries);
        EXPECT_EQ(room->avaiable(), c.available) << c.entries << " " << (c.activate ? c.activate : "absent");
    }
}

TEST(ArenaRecords, EntriesCompareByTimeThenKills) {
    auto entry = [](int seconds, int kills) {
        Arena_RankData_Room_PlayerData e;
        e.time = engine::TimeSpan::FromSeconds(seconds);
        e.countKilled = kills;
        return e;
    };
    struct Case {
        int seconds, kills;
        int expected;  // of the stored entry (60 s, 10 kills) against this one
    };
    // Time decides first: against 59 s with 500 kills the stored 60 s still gives 1. Kills count
    // only when times are equal, so 60 s with 11 kills gives -1.
    for (const Case& c : {Case{60, 10, 0}, Case{60, 11, -1}, Case{60, 9, 1}, Case{59, 500, 1}, Case{61, 0, -1},
                          Case{1, 0, 1}}) {
        EXPECT_EQ(entry(60, 10).CompareTo(entry(c.seconds, c.kills)), c.expected) << c.seconds << " s " << c.kills;
    }
}

// Other devices' records are read one child at a time: a bad one is passed over, never the room.
TEST(ArenaRecords, ARoomSkipsTheChildrenThatDoNotReadAndClampsWhatItKeeps) {
    // Of the four playerDatas children only the first survives: the second has an id that differs
    // from its key, the third has a short key, and the last is a number instead of an object.
    const std::string text = R"({"info":{"map":3},"activate":false,
        "playerDatas":{
            ")" + kA + R"(":{"id":")" + kA + R"(","countKilled":5,"heroSelected":77,"droneSelected":-4},
            ")" + kB + R"(":{"id":"someone-else"},
            "x":{"id":"x"},
            "cccccccccccccccccccccccccccccccc":7},
        "resultDatas":{
            ")" + kA + R"(":{"id":")" + kA + R"(","rank":40,"top":1,"rankPlus":5},
            ")" + kB + R"(":{"id":")" + kB + R"(","rank":-3,"rankPlus":-8}}})";
    auto room = ArenaRecords::Room(Json(text));
    ASSERT_TRUE(room);
    EXPECT_EQ(room->info.map, 3);
    EXPECT_FALSE(room->activate);
    ASSERT_EQ(room->playerDatas.size(), 1u);
    const auto& kept = room->playerDatas.at(kA);
    EXPECT_EQ(kept.countKilled, 5);
    // 77 and -4 name no hero or drone, so each reads as none while the rest of the entry, such as
    // its 5 kills, is kept.
    EXPECT_EQ(kept.heroSelected, HeroID::none);
    EXPECT_EQ(kept.droneSelected, DroneID::none);
    ASSERT_EQ(room->resultDatas.size(), 2u);
    // Results are clamped, not dropped: rank 40 becomes 10 and -3 becomes 1, while rankPlus 5
    // becomes 1 and -8 becomes -1.
    EXPECT_EQ(room->resultDatas.at(kA).rank, 10);
    EXPECT_EQ(room->resultDatas.at(kA).rankPlus, 1);
    EXPECT_EQ(room->resultDatas.at(kB).rank, 1);
    EXPECT_EQ(room->resultDatas.at(kB).rankPlus, -1);
}

}  // namespace
