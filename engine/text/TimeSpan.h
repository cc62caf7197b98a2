#pragma once
// A signed length of time in ticks of 100 ns. Text form: "[-][d.]hh:mm:ss[.fffffff]", with the
// days only when there are whole days and seven fraction digits whenever the fraction is not
// zero ("1.02:03:04.5000000", "-00:01:30"). Arithmetic that leaves the range clamps to
// MinValue or MaxValue and logs; nothing throws.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    // Rounded to the nearest tick; NaN gives Zero and out-of-range values clamp, with a log line.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr std::int64_t Ticks() const { return ticks_; }
    // The parts carry the sign of the whole: -90 s has Minutes() -1 and Seconds() -30.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }

    std::string ToText() const;
    // The text form above (1 to 7 fraction digits); nullopt for anything else.
    static std::optional<TimeSpan> Parse(std::string_view text);

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

namespace time_detail {
// `value` units of `ticksPerUnit` each, rounded to a tick and clamped to the int64 range.
std::int64_t TicksFromUnits(double value, std::int64_t ticksPerUnit, const char* what);
// The exact result of tick arithmetic, clamped to [low, high] with a log line when it leaves it.
std::int64_t Clamped(__int128 ticks, std::int64_t low, std::int64_t high, const char* what);
}  // namespace time_detail

}  // namespace engine
