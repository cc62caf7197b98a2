/*
 * Tests TimeSpan, a signed count of ticks: its text form, its strict parser, its split into days,
 * hours and smaller parts, and its behaviour at the ends of the range. Text goes through ToText
 * and Parse in both directions, and overflow is expected to clamp and log, not to wrap.
 */
#include "engine/text/TimeSpan.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr std::int64_t kSecond = TimeSpan::TicksPerSecond;

// Days and fraction appear only when they are not zero, and the fraction then has seven digits,
// one tick being the last place. MinValue is one tick larger in size than MaxValue, so a parser
// that builds the positive value first and then negates it would overflow on that row.
TEST(TimeSpan, TextFormAndParseRoundTrip) {
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan(TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerMinute + 45 * kSecond / 10),
         "1.02:03:04.5000000"},
        {TimeSpan(-90 * kSecond), "-00:01:30"},
        {TimeSpan::Zero, "00:00:00"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan(-TimeSpan::TicksPerDay), "-1.00:00:00"},
        {TimeSpan::MaxValue, "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.ToText(), c.text);
        EXPECT_EQ(TimeSpan::Parse(c.text), c.span) << c.text;
    }
    // Parse takes a shorter fraction than ToText writes: ".5" means half a second, not five ticks.
    EXPECT_EQ(TimeSpan::Parse("00:00:01.5"), TimeSpan(15 * kSecond / 10));
}

TEST(TimeSpan, ParseRejectsOtherText) {
    const char* bad[] = {"",          "x",          "-",           "1:02:03",     "00:60:00",          "24:00:00",
                         "1.24:00:00", "00:00:00.", "00:00:00.12345678", "1.",   "00:00:00 ",         " 00:00:00",
                         "10675199.02:48:05.4775808", "99999999.00:00:00", "00:00", "+00:00:01"};
    for (const char* text : bad) EXPECT_FALSE(TimeSpan::Parse(text)) << text;
}

TEST(TimeSpan, PartsCarryTheSign) {
    const TimeSpan back = TimeSpan::FromSeconds(-90);
    // The parts are cut toward zero and each keeps the sign, so -90 s is -1 minute and -30
    // seconds. The totals convert the whole span instead.
    EXPECT_EQ(back.Minutes(), -1);
    EXPECT_EQ(back.Seconds(), -30);
    EXPECT_DOUBLE_EQ(back.TotalSeconds(), -90.0);
    EXPECT_DOUBLE_EQ(back.TotalMinutes(), -1.5);

    const TimeSpan span = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                          TimeSpan::FromSeconds(4.5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 26.0 + 3.0 / 60 + 4.5 / 3600);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_EQ(TimeSpan::FromSeconds(1e-7 * 0.6).Ticks(), 1);  // nearest tick
}

TEST(TimeSpan, OutOfRangeClampsAndLogs) {
    LogCapture log;
    Log::ForgetOnceKeys();
    EXPECT_EQ(TimeSpan::MaxValue + TimeSpan(1), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::MinValue - TimeSpan(1), TimeSpan::MinValue);
    EXPECT_EQ(-TimeSpan::MinValue, TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::FromSeconds(-std::numeric_limits<double>::infinity()), TimeSpan::MinValue);
    // NaN lies on neither side of the range, so it becomes zero, with a warning like the five
    // clamps above.
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero);
    EXPECT_EQ(log.Count(LogLevel::Warning), 6);
}

}  // namespace
}  // namespace engine
