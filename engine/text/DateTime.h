#pragma once
// A calendar moment: ticks of 100 ns since 0001-01-01 00:00 and what the reading is relative to.
//
// A Local DateTime holds the local wall-clock reading; Utc the reading in UTC; Unzoned a reading
// that says neither. Arithmetic and comparison use the ticks alone, whatever the kind. Results
// outside [MinValue, MaxValue] clamp to them and log; nothing throws.
//
// Local <-> UTC follows the process time zone (TZ) through localtime_r and mktime. A local
// reading that does not exist (the spring gap) moves forward by the gap; one that happens twice
// (the autumn repeat) is taken as the earlier instant.
//
// ISO text: "yyyy-MM-ddTHH:mm:ss", a fraction of 1-7 digits without trailing zeros (none when
// zero), then "Z" for Utc, "+hh:mm"/"-hh:mm" (the offset at that instant) for Local and nothing
// for Unzoned.
#include "engine/text/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unzoned, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    // MinValue (0 ticks) is also the "empty time" that failed parses give.
    static const DateTime MinValue;
    static const DateTime MaxValue;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks outside [0, MaxTicks] clamp, with a log line.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unzoned);
    // Parts that name no real moment (month 13, 30 February, hour 24) give MinValue of that
    // kind, with a log line.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unzoned);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    engine::DayOfWeek DayOfWeek() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // Utc stays as it is; Local and Unzoned readings are taken as local.
    DateTime ToUniversalTime() const;
    // Local stays as it is; Utc and Unzoned readings are taken as UTC.
    DateTime ToLocalTime() const;

    std::string ToIso() const;
    // 0-7 fraction digits; "Z" gives Utc, an offset gives Local at the same instant, no suffix
    // gives Unzoned. Text that does not parse gives MinValue (TryParseIso: nullopt).
    static DateTime ParseIso(std::string_view text);
    static std::optional<DateTime> TryParseIso(std::string_view text);
    // `format` is made of yyyy, yy (2000 + yy), MM, dd, HH, mm, ss and literal characters, each
    // field exactly that many digits, e.g. "yy-MM-dd HH:mm:ss". No match gives MinValue.
    static DateTime ParseExact(std::string_view text, std::string_view format, DateTimeKind kind);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format, DateTimeKind kind);

private:
    struct Raw {};
    constexpr DateTime(Raw, std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unzoned;
};

inline constexpr DateTime DateTime::MinValue{DateTime::Raw{}, 0, DateTimeKind::Unzoned};
inline constexpr DateTime DateTime::MaxValue{DateTime::Raw{}, DateTime::MaxTicks, DateTimeKind::Unzoned};

// 00:00 of the day after `now`'s local date, of kind Local (a Utc `now` is converted first).
// Pure wall-clock arithmetic, so it is right on days of 23 or 25 hours.
DateTime NextLocalMidnight(DateTime now);

// The local time zone's offset from UTC at a UTC instant (a Local reading is converted first).
TimeSpan LocalOffsetAt(DateTime utc);

}  // namespace engine
