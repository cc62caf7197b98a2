/*
 * Records declared with ENGINE_RECORD, as well as plain values and containers, go to text through
 * ToJson and come back through FromJson. Reading works on two levels: text that cannot be parsed
 * or has the wrong outer shape gives nullopt, while an unusable member inside a good record keeps
 * the default from its initializer. The tests pin down the exact text written, the values that
 * survive a round trip, what is ignored or refused on reading, the nesting limit and the handling
 * of invalid UTF-8. ToJsonValue and FromJsonValue do the same for a part of a larger document.
 */
#include "engine/json/Json.h"

#include "../text/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace records {

// Enums travel as their number, so Gold is written and read as 6, the value after Silver's
// explicit 5. Reordering or renumbering would change the meaning of stored text.
enum class Tier { Bronze, Silver = 5, Gold };

struct Inner {
    int level = 3;
    std::string tag = "x";
    bool operator==(const Inner&) const = default;
};
ENGINE_RECORD(Inner, level, tag)

struct Sample {
    int count = 7;
    std::int64_t big = 0;
    Tier tier = Tier::Silver;
    bool on = true;
    float ratio = 0.5f;
    double precise = 0.25;
    std::string name = "none";
    std::vector<int> list;
    std::map<std::string, float> scores;
    nlohmann::ordered_map<std::string, int> ordered;
    // A pair is written as an object with the keys Item1 and Item2, not as an array.
    std::pair<std::string, int> best{"", 0};
    std::optional<int> maybe;
    engine::DateTime when;
    engine::TimeSpan span;
    Inner inner{.level = 9};  // differs from Inner's own default on purpose
    std::vector<Inner> inners;
    // Whole records are compared in the tests below, so each member type needs an equality of its
    // own, Inner included.
    bool operator==(const Sample&) const = default;
};
ENGINE_RECORD(Sample, count, big, tier, on, ratio, precise, name, list, scores, ordered, best, maybe, when, span, inner,
              inners)

struct Moments {
    std::vector<engine::DateTime> all;
};
ENGINE_RECORD(Moments, all)

}  // namespace records

namespace engine {
namespace {

using records::Inner;
using records::Sample;
using records::Tier;

TEST(Json, WritesMembersInDeclarationOrder) {
    // Nothing is left out for being empty or default: an unset optional appears as null, and empty
    // containers as [] or {}.
    EXPECT_EQ(ToJson(Sample{}),
              R"({"count":7,"big":0,"tier":5,"on":true,"ratio":0.5,"precise":0.25,"name":"none","list":[],)"
              R"("scores":{},"ordered":{},"best":{"Item1":"","Item2":0},"maybe":null,)"
              R"("when":"0001-01-01T00:00:00","span":"00:00:00","inner":{"level":9,"tag":"x"},"inners":[]})");
}

TEST(Json, RecordRoundTripKeepsEveryValue) {
    // A local time is written with its UTC offset, so the zone is pinned for this scope. The
    // +02:00 expected below is Central European summer time.
    testing::ScopedTimeZone zone(testing::kCentralEurope);
    Sample s;
    s.count = -12;
    s.big = std::numeric_limits<std::int64_t>::min();
    s.tier = Tier::Gold;
    s.on = false;
    s.ratio = 0.1f;
    s.precise = 0.1;
    s.name = "Ann \"the\" \\ bold\n\xC3\xA9";
    s.list = {3, 1, 2};
    // The map sorts its keys, so "a" is written before "b", whereas the ordered map below keeps
    // insertion order, z before a. 1e-45f is the smallest positive float.
    s.scores = {{"b", 1.5f}, {"a", 1e-45f}};
    s.ordered["z"] = 1;
    s.ordered["a"] = 2;
    s.best = {"boss", 42};
    // A set optional holding 0 must come back as 0 and not be confused with null.
    s.maybe = 0;
    // A tick is 100 nanoseconds, so 5 ticks show up as .0000005 in the text.
    s.when = DateTime(2025, 7, 1, 12, 0, 0, DateTimeKind::Local).AddTicks(5);
    s.span = TimeSpan::FromSeconds(-90.5);
    s.inner = {.level = 1, .tag = "t"};
    // The empty braces give an Inner with its own level 3; the 9 belongs only to Sample's inner
    // member.
    s.inners = {{}, {.level = 2, .tag = "u"}};

    const std::string text = ToJson(s);
    // The float must be formatted as a float: widened to double first, 0.1f would print as
    // 0.10000000149011612.
    EXPECT_NE(text.find(R"("ratio":0.1,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("when":"2025-07-01T12:00:00.0000005+02:00")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("scores":{"a":1e-45,"b":1.5})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("ordered":{"z":1,"a":2})"), std::string::npos) << text;
    const auto back = FromJson<Sample>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
    EXPECT_EQ(back->when.Kind(), DateTimeKind::Local);
    EXPECT_EQ(ToJson(*back), text);

    // These are the awkward dates: 02:30 on 26 October 2025 happens twice in Central Europe as the
    // clocks go back, and the local minimum would fall below the representable range if the zone's
    // offset were subtracted. Each must keep both its value and its kind.
    records::Moments moments{{DateTime(2025, 1, 1, 0, 0, 0, DateTimeKind::Utc),
                              DateTime(2025, 10, 26, 2, 30, 0, DateTimeKind::Local), DateTime(2025, 1, 1), DateTime::MaxValue,
                              DateTime(DateTime::MinValue.Ticks(), DateTimeKind::Local)}};
    const auto again = FromJson<records::Moments>(ToJson(moments));
    ASSERT_TRUE(again);
    ASSERT_EQ(again->all.size(), moments.all.size());
    for (std::size_t i = 0; i < moments.all.size(); ++i) {
        EXPECT_EQ(again->all[i], moments.all[i]) << moments.all[i].ToIso();
        EXPECT_EQ(again->all[i].Kind(), moments.all[i].Kind()) << moments.all[i].ToIso();
    }
}

TEST(Json, FloatsAreShortestRoundTrip) {
    // Each text is the shortest that reads back to the same float. A whole number keeps a trailing
    // ".0", as in 16777216.0, so it stays a floating-point token.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},          {1.0f / 3.0f, "0.33333334"}, {1e-45f, "1e-45"}, {3.4028235e38f, "3.4028235e+38"},
        {16777216.0f, "16777216.0"}, {-0.0f, "-0.0"},         {2.5f, "2.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToJson(c.value), c.text);
        const auto back = FromJson<float>(c.text);
        ASSERT_TRUE(back) << c.text;
        // Bytes are compared because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&*back, &c.value, sizeof(float)), 0) << c.text;
    }
    // JSON has no token for NaN or infinity, so both are written as null.
    EXPECT_EQ(ToJson(std::numeric_limits<float>::quiet_NaN()), "null");
    EXPECT_EQ(ToJson(-std::numeric_limits<float>::infinity()), "null");
    EXPECT_EQ(ToJson(0.1), "0.1");
    EXPECT_EQ(ToJson(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(FromJson<double>(ToJson(1.0 / 3.0)), 1.0 / 3.0);
}

TEST(Json, ReadingKeepsDefaultsForWhatItCannotUse) {
    // Integer members accept only integer tokens in range: 5.0 and 1e2 are ignored although they
    // are whole, and so is 99999999999, which exceeds int. Floating-point members do accept
    // integers, so 3 becomes 3.0f, but 1e39 is past the largest float and is ignored.
    const struct {
        const char* text;
        // The function applies to a default Sample the changes the text should cause; an empty
        // body means the input is ignored. In a list or map a bad element keeps its place with a
        // default value, so [1,"x",3] gives {1, 0, 3}, while a value that is no container at all
        // leaves the member untouched.
        std::function<void(Sample&)> expect;
    } cases[] = {
        {R"({})", [](Sample&) {}},
        {R"({"unknown":1,"count":2})", [](Sample& s) { s.count = 2; }},
        {R"({"count":"5"})", [](Sample&) {}},
        {R"({"count":5.0})", [](Sample&) {}},
        {R"({"count":1e2})", [](Sample&) {}},
        {R"({"count":99999999999})", [](Sample&) {}},
        {R"({"count":-3})", [](Sample& s) { s.count = -3; }},
        {R"({"big":9223372036854775807})", [](Sample& s) { s.big = std::numeric_limits<std::int64_t>::max(); }},
        {R"({"big":9223372036854775808})", [](Sample&) {}},
        {R"({"tier":6})", [](Sample& s) { s.tier = Tier::Gold; }},
        {R"({"tier":"Gold"})", [](Sample&) {}},
        {R"({"on":1})", [](Sample&) {}},
        {R"({"ratio":3})", [](Sample& s) { s.ratio = 3.0f; }},
        {R"({"ratio":1e39})", [](Sample&) {}},
        {R"({"ratio":null})", [](Sample&) {}},
        {R"({"precise":7})", [](Sample& s) { s.precise = 7.0; }},
        {R"({"name":null})", [](Sample&) {}},
        {R"({"list":[1,"x",3]})", [](Sample& s) { s.list = {1, 0, 3}; }},
        {R"({"list":5})", [](Sample&) {}},
        {R"({"scores":{"a":"x","b":2}})", [](Sample& s) { s.scores = {{"a", 0.0f}, {"b", 2.0f}}; }},
        {R"({"maybe":4})", [](Sample& s) { s.maybe = 4; }},
        {R"({"maybe":"x"})", [](Sample&) {}},
        {R"({"when":"garbage"})", [](Sample&) {}},
        {R"({"when":5})", [](Sample&) {}},
        {R"({"span":"1:00"})", [](Sample&) {}},
        {R"({"span":"01:00:00"})", [](Sample& s) { s.span = TimeSpan::FromHours(1); }},
        {R"({"inner":{"tag":"y"}})", [](Sample& s) { s.inner.tag = "y"; }},  // level keeps 9, not Inner's 3
        {R"({"inner":5})", [](Sample&) {}},
        {R"({"inners":[{"tag":"y"},7]})", [](Sample& s) { s.inners = {{.level = 3, .tag = "y"}, {}}; }},
        {R"({"best":{"Item2":9}})", [](Sample& s) { s.best.second = 9; }},
        {R"({"best":["a",1]})", [](Sample&) {}},
    };
    for (const auto& c : cases) {
        Sample expected;
        c.expect(expected);
        const auto read = FromJson<Sample>(c.text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(*read, expected) << c.text;
    }
}

TEST(Json, TextThatIsNoRecordGivesNullopt) {
    // Some of these are valid JSON whose outermost value is not an object, and the rest fail to
    // parse. 1e400 overflows even a double and so spoils the whole text, unlike 1e2 for an int
    // member, which is merely skipped.
    const char* bad[] = {"", "   ", "garbage", "null", "{", R"({"count":1}})", "[1,2]", "5", R"("text")",
                         "{\"name\":\"\xFF\"}", "{\"count\":NaN}", "{\"count\":1e400}"};
    for (const char* text : bad) EXPECT_FALSE(FromJson<Sample>(text)) << text;
    Sample fallback;
    fallback.count = 1;
    EXPECT_EQ(FromJson<Sample>("garbage").value_or(fallback).count, 1);
}

TEST(Json, TextNestedPastTheLimitIsRefusedBeforeItIsBuilt) {
    // Builds balanced brackets, so nested(3) is "[[[]]]" and depth is the only thing that can be
    // wrong with it.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_FALSE(FromJson<std::vector<int>>(nested(100000)));
    EXPECT_FALSE(FromJson<std::vector<int>>(nested(kJsonMaxDepth + 1)));
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(FromJson<std::vector<std::string>>("[\"" + std::string(100000, '[') + "\"]"));
    // The limit itself is still allowed and one level more is refused. A discarded value is how
    // nlohmann's parser reports failure without throwing.
    EXPECT_FALSE(json_detail::Parse(nested(kJsonMaxDepth)).is_discarded());
    EXPECT_TRUE(json_detail::Parse(nested(kJsonMaxDepth + 1)).is_discarded());
}

TEST(Json, InvalidUtf8IsWrittenAsReplacement) {
    Sample s;
    // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
    // one. The lone \xFF can never occur in UTF-8, and the \xC3 in the key below lacks its
    // continuation byte.
    s.name = "a\xFF" "b";
    s.scores["k\xC3"] = 1.0f;
    const std::string text = ToJson(s);
    EXPECT_NE(text.find("\"name\":\"a\xEF\xBF\xBD" "b\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"k\xEF\xBF\xBD\":1.0"), std::string::npos) << text;
    // By default dump throws on invalid UTF-8, so the replacement has to happen while the value is
    // built, not when it is printed.
    EXPECT_NO_THROW(ToJsonValue(s).dump());  // the value itself holds only valid text
    EXPECT_TRUE(FromJson<Sample>(text));
}

TEST(Json, PlainValuesStandAlone) {
    using Counts = std::map<std::string, int>;
    EXPECT_EQ(FromJson<Counts>(R"({"b":1,"a":2})"), (Counts{{"a", 2}, {"b", 1}}));
    EXPECT_EQ(ToJson(Counts{{"b", 1}, {"a", 2}}), R"({"a":2,"b":1})");
    EXPECT_EQ(FromJson<std::vector<int>>("[1,2]"), (std::vector<int>{1, 2}));
    // The elements of vector<bool> are proxy objects rather than bools, so this container needs a
    // check of its own.
    EXPECT_EQ(ToJson(std::vector<bool>{true, false}), "[true,false]");
    EXPECT_EQ(ToJson(std::pair<int, std::string>{1, "a"}), R"({"Item1":1,"Item2":"a"})");
    // The extra parentheses keep the commas inside template arguments and braces from splitting
    // the macro's arguments.
    EXPECT_EQ((FromJson<std::pair<int, std::string>>(R"({"Item1":1,"Item2":"a"})")), (std::pair<int, std::string>{1, "a"}));
    EXPECT_EQ(ToJson(DateTime(2025, 3, 1, 10, 0, 0, DateTimeKind::Utc)), R"("2025-03-01T10:00:00Z")");
    const auto when = FromJson<DateTime>(R"("2025-03-01T10:00:00Z")");
    ASSERT_TRUE(when);
    EXPECT_EQ(when->Kind(), DateTimeKind::Utc);
    EXPECT_FALSE(FromJson<DateTime>(R"("2025-03-01")"));
    EXPECT_EQ(ToJson(TimeSpan::FromSeconds(-90)), R"("-00:01:30")");
    EXPECT_EQ(FromJson<int>("5"), 5);
    // A standalone value has no default to fall back on, so one that does not fit gives nullopt:
    // 5.5 is not whole, 256 is one past the 8-bit maximum, and -1 has no unsigned form.
    EXPECT_FALSE(FromJson<int>("5.5"));
    EXPECT_FALSE(FromJson<std::uint8_t>("256"));
    EXPECT_FALSE(FromJson<unsigned>("-1"));
    EXPECT_EQ(FromJson<std::string>(R"("x\u00e9")"), "x\xC3\xA9");
    EXPECT_EQ(ToJson(std::optional<int>{}), "null");
}

TEST(Json, RecordsInsideLargerDocuments) {
    const Inner inner{.level = 4, .tag = "q"};
    Json doc = Json::object();
    doc["kind"] = "reward";
    doc["payload"] = ToJsonValue(inner);
    EXPECT_EQ(doc.dump(), R"({"kind":"reward","payload":{"level":4,"tag":"q"}})");
    EXPECT_EQ(FromJsonValue<Inner>(doc["payload"]), inner);
    // A record needs an object: the string "reward" and the null value of an empty Json both give
    // nullopt.
    EXPECT_FALSE(FromJsonValue<Inner>(doc["kind"]));
    EXPECT_FALSE(FromJsonValue<Inner>(Json()));
}

}  // namespace
}  // namespace engine
