/*
 * Converts between tick counts, unit values and text while keeping every result inside the int64
 * range. Factories pass through TicksFromUnits and operators through Clamped; both log under the
 * name of the operation and return a limit when the result does not fit. Parse refuses such input
 * with nullopt instead. ToText and Parse both work on an unsigned magnitude with a separate sign,
 * because MinValue has no positive int64 counterpart.
 */
#include "engine/text/TimeSpan.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace engine {
namespace time_detail {

std::int64_t TicksFromUnits(double value, std::int64_t ticksPerUnit, const char* what) {
    if (std::isnan(value)) {
        LogWarningOnce(std::string("time-nan:") + what, "{}: NaN is not a length of time; zero is used", what);
        return 0;
    }
    // Halves round away from zero. Infinity passes through unchanged and is caught by the range
    // test below.
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exact in double; anything at or past it cannot be held.
    constexpr double kLimit = 9223372036854775808.0;
    // The bounds differ because -2^63 fits in int64 and 2^63 does not; casting a value outside
    // them would be undefined behaviour.
    if (ticks >= kLimit || ticks < -kLimit) {
        LogWarningOnce(std::string("time-range:") + what, "{}: {} is out of range and is clamped", what, value);
        return ticks > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(ticks);
}

// The caller computes in 128 bits, where a sum, difference or negation of int64 values cannot
// overflow, so the comparison sees the true result.
std::int64_t Clamped(__int128 ticks, std::int64_t low, std::int64_t high, const char* what) {
    if (ticks >= low && ticks <= high) return static_cast<std::int64_t>(ticks);
    LogWarningOnce(std::string("time-range:") + what, "{}: the result is out of range and is clamped", what);
    return ticks > high ? high : low;
}

}  // namespace time_detail

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Reads exactly `count` digits.
bool ReadDigits(std::string_view text, std::size_t& i, std::size_t count, std::uint64_t& value) {
    if (i + count > text.size()) return false;
    value = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const char c = text[i + k];
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    i += count;
    return true;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(time_detail::TicksFromUnits(seconds, TicksPerSecond, "TimeSpan::FromSeconds"));
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return TimeSpan(time_detail::TicksFromUnits(minutes, TicksPerMinute, "TimeSpan::FromMinutes"));
}
TimeSpan TimeSpan::FromHours(double hours) {
    return TimeSpan(time_detail::TicksFromUnits(hours, TicksPerHour, "TimeSpan::FromHours"));
}
TimeSpan TimeSpan::FromDays(double days) {
    return TimeSpan(time_detail::TicksFromUnits(days, TicksPerDay, "TimeSpan::FromDays"));
}

std::string TimeSpan::ToText() const {
    // Unsigned magnitude, so that MinValue prints without overflow.
    const std::uint64_t magnitude = ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t hours = magnitude / TicksPerHour % 24;
    const std::uint64_t minutes = magnitude / TicksPerMinute % 60;
    const std::uint64_t seconds = magnitude / TicksPerSecond % 60;
    const std::uint64_t fraction = magnitude % TicksPerSecond;
    std::string out = ticks_ < 0 ? "-" : "";
    if (days > 0) out += fmt::format("{}.", days);
    out += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    if (fraction > 0) out += fmt::format(".{:07}", fraction);
    return out;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    std::uint64_t days = 0;
    const std::size_t dot = text.find('.', i);
    const std::size_t colon = text.find(':', i);
    // A '.' before the first ':' ends the days; a later one starts the fraction. Without a colon,
    // npos compares greater than the dot, so "1.5" is read as days and then fails on the hours.
    if (dot != std::string_view::npos && dot < colon) {
        const std::size_t count = dot - i;
        // Eight digits are enough, since the longest span is 10,675,199 whole days.
        if (count == 0 || count > 8 || !ReadDigits(text, i, count, days)) return std::nullopt;
        ++i;
    }
    std::uint64_t hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (!ReadDigits(text, i, 2, hours) || i >= text.size() || text[i++] != ':') return std::nullopt;
    if (!ReadDigits(text, i, 2, minutes) || i >= text.size() || text[i++] != ':') return std::nullopt;
    if (!ReadDigits(text, i, 2, seconds)) return std::nullopt;
    if (i < text.size() && text[i] == '.') {
        // The increment steps over the '.' before the remaining length is taken, so everything
        // after it must be fraction digits.
        const std::size_t count = text.size() - ++i;
        if (count == 0 || count > 7 || !ReadDigits(text, i, count, fraction)) return std::nullopt;
        // Scales to seven places: ".5" reads as 5 and becomes 5,000,000 ticks, half a second.
        for (std::size_t k = count; k < 7; ++k) fraction *= 10;
    }
    // Text left over after the last field makes the whole input invalid.
    if (i != text.size() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    // Bounding the days first keeps the unsigned sum below from wrapping.
    if (days > static_cast<std::uint64_t>(kMax / TicksPerDay)) return std::nullopt;
    const std::uint64_t magnitude = days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                                    seconds * TicksPerSecond + fraction;
    // A negative span may be one tick longer, which lets the text of MinValue be read back.
    if (magnitude > static_cast<std::uint64_t>(kMax) + (negative ? 1 : 0)) return std::nullopt;
    return TimeSpan(negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(time_detail::Clamped(__int128{ticks_} + other.ticks_, kMin, kMax, "TimeSpan +"));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return TimeSpan(time_detail::Clamped(__int128{ticks_} - other.ticks_, kMin, kMax, "TimeSpan -"));
}

TimeSpan TimeSpan::operator-() const {
    // The one value that clamps here is MinValue, whose negation becomes MaxValue.
    return TimeSpan(time_detail::Clamped(-__int128{ticks_}, kMin, kMax, "TimeSpan negation"));
}

}  // namespace engine
