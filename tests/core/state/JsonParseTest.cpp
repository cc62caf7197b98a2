/*
 * Pins the exact JSON text JsonParse writes for lists, maps, pairs, time values and records, then
 * checks that written values read back equal and that unreadable text gives a default value. The
 * tests share no state. Because the first compares whole strings, a change of member order, enum
 * form or number format fails there even when a round trip would still succeed.
 */
#include "core/state/JsonParse.h"

#include "core/state/HeroTeamStruct.h"
#include "core/time/TimeStruct.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

TEST(JsonParse, StoredFormsAreTheSerialisersDefaults) {
    EXPECT_EQ(JsonParse::ToJson(std::vector<HeroTeamStruct>{{HeroID::hero3, 1}, {HeroID::hero5, 2}}),
              R"([{"heroID":3,"slot":1},{"heroID":5,"slot":2}])");
    EXPECT_EQ(JsonParse::ToJson(std::vector<std::string>{"1234567", "7654321"}), R"(["1234567","7654321"])");
    // The map sorts its keys, so Gem comes out before Gold although Gold is listed first.
    EXPECT_EQ(JsonParse::ToJson(std::map<std::string, int>{{"Gold", 5}, {"Gem", 2}}), R"({"Gem":2,"Gold":5})");
    EXPECT_EQ(JsonParse::ToJson(std::pair<EquipmentID, std::string>(EquipmentID::rocket, "1234567")),
              R"({"Item1":1,"Item2":"1234567"})");
    EXPECT_EQ(JsonParse::ToJson(TimeSpan::FromSeconds(90)), R"("00:01:30")");
    // 86400 s is one day and 3723.5 s is 1 h 2 min 3.5 s; a single sign covers the whole value and
    // the fraction is padded to seven digits.
    EXPECT_EQ(JsonParse::ToJson(TimeSpan::FromSeconds(-(86400.0 + 3723.5))), R"("-1.01:02:03.5000000")");
    EXPECT_EQ(JsonParse::ToJson(DateTime(2025, 1, 2, 3, 4, 5, DateTimeKind::Utc)), R"("2025-01-02T03:04:05Z")");
    EXPECT_EQ(JsonParse::ToJson(TimeStruct{DateTime(2025, 1, 2, 3, 4, 5, DateTimeKind::Utc)}),
              R"({"datetime":"2025-01-02T03:04:05Z"})");
}

TEST(JsonParse, WhatIsWrittenReadsBack) {
    using Pair = std::pair<EquipmentID, std::string>;
    using Map = std::map<std::string, std::string>;
    const Pair pair(EquipmentID::wheel, "7000001");
    EXPECT_EQ(JsonParse::FromJson<Pair>(JsonParse::ToJson(pair)), pair);
    const Map map{{"keysString", "x"}, {"b", ""}};
    EXPECT_EQ(JsonParse::FromJson<Map>(JsonParse::ToJson(map)), map);
    const TimeSpan span = TimeSpan::FromSeconds(3723.25);
    EXPECT_EQ(JsonParse::FromJson<TimeSpan>(JsonParse::ToJson(span)), span);
    const DateTime local = DateTime(2025, 6, 1, 18, 30, 0, DateTimeKind::Local);
    const DateTime back = JsonParse::FromJson<DateTime>(JsonParse::ToJson(local));
    EXPECT_EQ(back, local);
    // Kind is compared on its own, so the check holds whether or not equality of DateTime looks at
    // it.
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
}

TEST(JsonParse, TextThatDoesNotReadGivesTheTypesDefault) {
    // The last text is well-formed JSON and fails as a date only through month 13 and day 45; for
    // the list and the int it is simply the wrong type.
    for (const char* text : {"", "{", "not json", "null", "[1,", "\"2025-13-45\""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(JsonParse::FromJson<DateTime>(std::string_view(text)).Ticks(), 0);
        EXPECT_TRUE(JsonParse::FromJson<std::vector<HeroTeamStruct>>(std::string_view(text)).empty());
        EXPECT_EQ(JsonParse::FromJson<int>(std::string_view(text)), 0);
    }
    // Members the text leaves out keep the record's defaults.
    EXPECT_EQ(JsonParse::FromJson<HeroTeamStruct>(std::string_view(R"({"slot":2,"other":1})")),
              (HeroTeamStruct{HeroID::none, 2}));
}

}  // namespace
