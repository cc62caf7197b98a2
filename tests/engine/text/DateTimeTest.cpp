/*
 * Checks the calendar, arithmetic, time zone and text behaviour of DateTime, a tick count paired
 * with a kind. Comparison looks at ticks alone, so kinds are checked separately wherever they
 * matter. Input that names no moment gives MinValue, and results beyond the range are held at its
 * ends. Tests that depend on local time install a ScopedTimeZone first, so they do not depend on
 * the machine's own zone.
 */
#include "engine/text/DateTime.h"

#include "ScopedTimeZone.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace engine {
namespace {

using engine::testing::kCentralEurope;
using engine::testing::kUsEast;
using engine::testing::ScopedTimeZone;

// A tick is 100 ns, so a second holds ten million and a fraction of a second needs at most seven
// digits.
constexpr std::int64_t kSecond = TimeSpan::TicksPerSecond;
constexpr DateTimeKind kUtc = DateTimeKind::Utc;
constexpr DateTimeKind kLocal = DateTimeKind::Local;
constexpr DateTimeKind kUnzoned = DateTimeKind::Unzoned;

TEST(DateTime, PartsAndDayOfWeek) {
    const struct {
        int year, month, day, hour, minute, second;
        DayOfWeek dayOfWeek;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, DayOfWeek::Monday},        {1970, 1, 1, 0, 0, 0, DayOfWeek::Thursday},
        {2000, 2, 29, 12, 30, 45, DayOfWeek::Tuesday}, {2024, 2, 29, 23, 59, 59, DayOfWeek::Thursday},
        {1900, 3, 1, 1, 2, 3, DayOfWeek::Thursday},    {9999, 12, 31, 23, 59, 59, DayOfWeek::Friday},
    };
    for (const auto& c : cases) {
        const DateTime t(c.year, c.month, c.day, c.hour, c.minute, c.second, kUtc);
        EXPECT_EQ(t.Year(), c.year);
        EXPECT_EQ(t.Month(), c.month);
        EXPECT_EQ(t.Day(), c.day);
        EXPECT_EQ(t.Hour(), c.hour);
        EXPECT_EQ(t.Minute(), c.minute);
        EXPECT_EQ(t.Second(), c.second);
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(t.Kind(), kUtc);
    }
    // Ticks count from the start of year 1; 1970 begins 719,162 days later.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // MaxValue is the very last tick of year 9999, one tick short of the next second.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).AddTicks(kSecond - 1), DateTime::MaxValue);
    // 1234 ms carries into the seconds: one second and 234 ms, with the 5 spare ticks dropped from
    // the millisecond part.
    const DateTime withFraction = DateTime(2025, 3, 1, 10, 0, 0).AddTicks(1234 * TimeSpan::TicksPerMillisecond + 5);
    EXPECT_EQ(withFraction.Millisecond(), 234);
    EXPECT_EQ(withFraction.Second(), 1);
    EXPECT_EQ(withFraction.Date(), DateTime(2025, 3, 1));
    EXPECT_EQ(DateTime(2025, 3, 1, 10, 0, 0, kLocal).Date().Kind(), kLocal);
}

TEST(DateTime, PartsThatNameNoMomentGiveMinValue) {
    // Parts do not roll over: 29 February in a common year, hour 24 and second -1 are each
    // refused, not carried into the neighbouring unit.
    const struct {
        int year, month, day, hour, minute, second;
    } cases[] = {{2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},
                 {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2024, 4, 31, 0, 0, 0}, {2024, 1, 1, 24, 0, 0},
                 {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, -1}};
    for (const auto& c : cases) {
        LogCapture log;
        // Clears the memory of warnings given once, so that each row can log its own and the count
        // of exactly one holds.
        Log::ForgetOnceKeys();
        EXPECT_EQ(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second).Ticks(), 0);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
}

TEST(DateTime, ArithmeticUsesTicksAloneAndClamps) {
    const DateTime utc(2025, 3, 1, 10, 0, 0, kUtc);
    const DateTime local(utc.Ticks(), kLocal);
    // The same ticks under different kinds are equal, with no zone conversion.
    EXPECT_EQ(utc, local);
    EXPECT_FALSE(utc < local);
    EXPECT_LT(utc, local.AddTicks(1));
    // 1.5 s is written as 15 * kSecond / 10 to keep the expected value in whole ticks.
    EXPECT_EQ(utc.AddSeconds(1.5) - utc, TimeSpan(15 * kSecond / 10));
    EXPECT_EQ(utc.AddMinutes(90), DateTime(2025, 3, 1, 11, 30, 0));
    EXPECT_EQ(utc.AddHours(-10), DateTime(2025, 3, 1));
    EXPECT_EQ(utc.AddDays(1).Day(), 2);
    EXPECT_EQ(utc.AddDays(-1).Month(), 2);
    EXPECT_EQ(utc + TimeSpan::FromHours(24) - TimeSpan::FromHours(24), utc);
    EXPECT_EQ(utc.AddDays(1).Kind(), kUtc);

    // The values are built by functions so that the clamping happens inside the loop, while
    // LogCapture is listening. NaN has no direction to clamp in, so the value stays as it was;
    // subtracting the lowest span moves upwards and ends at MaxValue.
    const struct {
        const char* what;
        std::function<DateTime()> make;
        DateTime expected;
    } clamped[] = {
        {"past the end", [] { return DateTime::MaxValue.AddTicks(1); }, DateTime::MaxValue},
        {"before the start", [] { return DateTime::MinValue.AddSeconds(-1); }, DateTime::MinValue},
        {"huge days", [&] { return utc.AddDays(1e300); }, DateTime::MaxValue},
        {"NaN days", [&] { return utc.AddDays(std::nan("")); }, utc},
        {"minus the lowest span", [] { return DateTime::MinValue - TimeSpan::MinValue; }, DateTime::MaxValue},
        {"negative ticks", [] { return DateTime(-5); }, DateTime::MinValue},
    };
    for (const auto& c : clamped) {
        LogCapture log;
        Log::ForgetOnceKeys();
        EXPECT_EQ(c.make(), c.expected) << c.what;
        EXPECT_GE(log.Count(LogLevel::Warning), 1) << c.what;
    }
    // The widest possible difference still fits in a TimeSpan.
    EXPECT_EQ(DateTime::MaxValue - DateTime::MinValue, TimeSpan(DateTime::MaxTicks));
}

TEST(DateTime, LocalAndUniversalAcrossChangesOfOffset) {
    ScopedTimeZone zone(kCentralEurope);
    // The zone is one hour ahead of UTC in winter and two in summer, so noon is 11:00 UTC in
    // January and 10:00 UTC in July.
    const struct {
        DateTime local;
        DateTime utc;
    } cases[] = {
        {DateTime(2025, 7, 1, 12, 0, 0, kLocal), DateTime(2025, 7, 1, 10, 0, 0, kUtc)},
        {DateTime(2025, 1, 1, 12, 0, 0, kLocal), DateTime(2025, 1, 1, 11, 0, 0, kUtc)},
        // Spring gap: 02:30 does not exist and moves forward by the hour.
        {DateTime(2025, 3, 30, 2, 30, 0, kLocal), DateTime(2025, 3, 30, 1, 30, 0, kUtc)},
        // Autumn repeat: 02:30 happens twice; the earlier instant wins.
        {DateTime(2025, 10, 26, 2, 30, 0, kLocal), DateTime(2025, 10, 26, 0, 30, 0, kUtc)},
        {DateTime(2025, 10, 26, 3, 0, 0, kLocal), DateTime(2025, 10, 26, 2, 0, 0, kUtc)},
    };
    for (const auto& c : cases) {
        const DateTime utc = c.local.ToUniversalTime();
        EXPECT_EQ(utc, c.utc) << c.local.ToIso();
        EXPECT_EQ(utc.Kind(), kUtc);
    }
    // A reading from the gap does not come back unchanged: 02:30 becomes 01:30 UTC, which by then
    // reads 03:30 on the local clock.
    EXPECT_EQ(DateTime(2025, 3, 30, 2, 30, 0, kLocal).ToUniversalTime().ToLocalTime(),
              DateTime(2025, 3, 30, 3, 30, 0, kLocal));
    // The later of the two instants that read 02:30. Going back to UTC from that reading would
    // give 00:30, so this direction loses an hour.
    EXPECT_EQ(DateTime(2025, 10, 26, 1, 30, 0, kUtc).ToLocalTime(), DateTime(2025, 10, 26, 2, 30, 0));
    EXPECT_EQ(DateTime(2025, 7, 1, 10, 0, 0, kUtc).ToLocalTime().Kind(), kLocal);
    // An unzoned reading is taken as local going to UTC, and as UTC going to local.
    EXPECT_EQ(DateTime(2025, 7, 1, 12, 0, 0, kUnzoned).ToUniversalTime(), DateTime(2025, 7, 1, 10, 0, 0));
    EXPECT_EQ(DateTime(2025, 7, 1, 12, 0, 0, kUnzoned).ToLocalTime(), DateTime(2025, 7, 1, 14, 0, 0));
    EXPECT_EQ(LocalOffsetAt(DateTime(2025, 7, 1, 0, 0, 0, kUtc)), TimeSpan::FromHours(2));
    EXPECT_EQ(LocalOffsetAt(DateTime(2025, 1, 1, 0, 0, 0, kUtc)), TimeSpan::FromHours(1));
    // Readings at the ends of the range stay in it.
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
    // Going to UTC would subtract an hour from the first moment, so the result is held at
    // MinValue.
    EXPECT_EQ(DateTime(0, kLocal).ToUniversalTime(), DateTime::MinValue);
}

TEST(DateTime, IsoText) {
    ScopedTimeZone zone(kCentralEurope);
    // UTC ends in Z, local time in its offset, and an unzoned value in nothing. Trailing zeros of
    // the fraction are dropped: 1,234,500 ticks become .12345, while a single tick needs all seven
    // digits.
    const struct {
        DateTime value;
        const char* text;
    } cases[] = {
        {DateTime(2025, 3, 1, 10, 0, 0, kUtc).AddTicks(kSecond / 2), "2025-03-01T10:00:00.5Z"},
        {DateTime(2025, 7, 1, 12, 0, 0, kLocal), "2025-07-01T12:00:00+02:00"},
        {DateTime(2025, 1, 1, 12, 0, 0, kLocal), "2025-01-01T12:00:00+01:00"},
        {DateTime(2025, 3, 1, 10, 0, 0), "2025-03-01T10:00:00"},
        {DateTime(2025, 3, 1, 10, 0, 0).AddTicks(1), "2025-03-01T10:00:00.0000001"},
        {DateTime(2025, 3, 1, 10, 0, 0, kUtc).AddTicks(1234500), "2025-03-01T10:00:00.12345Z"},
        {DateTime::MinValue, "0001-01-01T00:00:00"},
        {DateTime::MaxValue, "9999-12-31T23:59:59.9999999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToIso(), c.text);
        const DateTime back = DateTime::ParseIso(c.text);
        EXPECT_EQ(back, c.value) << c.text;
        // Equality ignores the kind, so a lost suffix would pass the check above and is caught
        // only here.
        EXPECT_EQ(back.Kind(), c.value.Kind()) << c.text;
    }
    // Set over the first zone, this one now decides the offsets, which also checks that negative
    // ones are written correctly.
    ScopedTimeZone west(kUsEast);
    EXPECT_EQ(DateTime(2025, 1, 1, 12, 0, 0, kLocal).ToIso(), "2025-01-01T12:00:00-05:00");
    EXPECT_EQ(DateTime(2025, 7, 1, 12, 0, 0, kLocal).ToIso(), "2025-07-01T12:00:00-04:00");
}

TEST(DateTime, ParseIsoOffsetGivesLocalAtTheSameInstant) {
    ScopedTimeZone zone(kCentralEurope);
    // 12:00 at +05:00 is 07:00 UTC, which reads 09:00 in the summer time of the test's zone. The
    // offset in the text is applied, not kept.
    const DateTime parsed = DateTime::ParseIso("2025-07-01T12:00:00+05:00");
    EXPECT_EQ(parsed.Kind(), kLocal);
    EXPECT_EQ(parsed, DateTime(2025, 7, 1, 9, 0, 0));
    // The minus sign must reach the minutes even though the hour is zero: 07:00 at -00:30 is 07:30
    // UTC, or 09:30 local.
    EXPECT_EQ(DateTime::ParseIso("2025-07-01T07:00:00-00:30"), DateTime(2025, 7, 1, 9, 30, 0));
    EXPECT_EQ(DateTime::ParseIso("2025-03-01T10:00:00.1234567Z").Ticks() % kSecond, 1234567);
    EXPECT_EQ(DateTime::ParseIso("0001-01-01T00:00:00+01:00"), DateTime::MinValue);
}

TEST(DateTime, ParseIsoRejectsOtherTextWithMinValue) {
    // The form is strict: a T between date and time, at most seven digits of fraction, a two-digit
    // offset hour with a colon, and nothing after the end.
    const char* bad[] = {"",
                         "garbage",
                         "2025-03-01",
                         "2025-03-01 10:00:00",
                         "2025-13-01T00:00:00",
                         "2025-02-29T00:00:00",
                         "2025-03-01T24:00:00",
                         "2025-03-01T10:60:00",
                         "2025-03-01T10:00:60",
                         "2025-03-01T10:00:00.12345678",
                         "2025-03-01T10:00:00Zjunk",
                         "2025-03-01T10:00:00+2:00",
                         "2025-03-01T10:00:00+02:60",
                         "2025-03-01T10:00:00+0200",
                         "0000-01-01T00:00:00",
                         "+025-03-01T10:00:00"};
    for (const char* text : bad) {
        // TryParseIso is needed to tell a failure from valid text, since ParseIso also gives
        // MinValue for the first moment of year 1.
        EXPECT_FALSE(DateTime::TryParseIso(text)) << text;
        EXPECT_EQ(DateTime::ParseIso(text).Ticks(), 0) << text;
    }
}

TEST(DateTime, ParseExact) {
    constexpr const char* kDaytime = "yy-MM-dd HH:mm:ss";
    // The two-digit year 23 is read as 2023.
    const DateTime t = DateTime::ParseExact("23-03-01 10:15:07", kDaytime, kUtc);
    EXPECT_EQ(t, DateTime(2023, 3, 1, 10, 15, 7));
    EXPECT_EQ(t.Kind(), kUtc);
    EXPECT_EQ(DateTime::ParseExact("2023/03/01", "yyyy/MM/dd", kLocal), DateTime(2023, 3, 1));
    // Text and pattern must match to the last character, so missing seconds, a trailing letter or
    // a T in place of the space all fail, as do impossible dates.
    const char* bad[] = {"00-00-00 00:00:00", "23-13-01 10:15:00", "23-02-29 10:15:00", "23-03-01 10:15",
                         "23-03-01 10:15:00x", "2x-03-01 10:15:00", "23-03-01T10:15:00", "23-03-01 25:15:00", ""};
    for (const char* text : bad) EXPECT_EQ(DateTime::ParseExact(text, kDaytime, kUtc).Ticks(), 0) << text;
}

TEST(DateTime, NextLocalMidnightIsWallClockArithmetic) {
    ScopedTimeZone zone(kCentralEurope);
    // Midnight is found on the local calendar, not by adding 24 hours. A reading already at
    // midnight moves on to the next day, and a UTC value is converted first, which can change the
    // day it counts from.
    const struct {
        DateTime now;
        DateTime midnight;
    } cases[] = {
        {DateTime(2025, 3, 30, 10, 0, 0, kLocal), DateTime(2025, 3, 31, 0, 0, 0, kLocal)},  // 23-hour day
        {DateTime(2025, 10, 26, 23, 59, 59, kLocal), DateTime(2025, 10, 27, 0, 0, 0, kLocal)},  // 25-hour day
        {DateTime(2025, 3, 29, 23, 30, 0, kUtc), DateTime(2025, 3, 31, 0, 0, 0, kLocal)},  // 00:30 local on the 30th
        {DateTime(2025, 12, 31, 0, 0, 0, kLocal), DateTime(2026, 1, 1, 0, 0, 0, kLocal)},
    };
    for (const auto& c : cases) {
        const DateTime next = NextLocalMidnight(c.now);
        EXPECT_EQ(next, c.midnight) << c.now.ToIso();
        EXPECT_EQ(next.Kind(), kLocal);
    }
    // Midnight on the 30th is 23:00 UTC the day before and midnight on the 31st is 22:00 UTC, so
    // only 23 hours pass between them.
    const DateTime start = DateTime(2025, 3, 30, 0, 0, 0, kLocal);
    EXPECT_EQ(NextLocalMidnight(start).ToUniversalTime() - start.ToUniversalTime(), TimeSpan::FromHours(23));
}

}  // namespace
}  // namespace engine
