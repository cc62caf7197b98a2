/*
 * Converts between a count of 100 ns ticks, calendar fields, ISO or patterned text and the process
 * time zone. Calendar work goes through days counted from 1970, zone work through Unix seconds and
 * the C library. The Raw constructor checks nothing, so the code here hands it ticks that were
 * clamped by ClampTicks or built from validated parts. The text readers share a cursor passed by
 * reference, which moves only when a read succeeds.
 */
#include "engine/text/DateTime.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t kSecondsPerDay = 86'400;
// Days from 0001-01-01, where ticks start, to 1970-01-01, where the civil helpers start.
constexpr std::int64_t kDaysBefore1970 = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysBefore1970 * kTicksPerDay;

// Rounds down where plain division rounds towards zero. FloorDiv(-1, 86'400) is -1, so the last
// second of 1969 falls on day -1 and not on day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if (a % b != 0 && (a < 0) != (b < 0)) --q;
    return q;
}

// Proleptic Gregorian calendar, days counted from 1970-01-01 (eras of 400 years from March 1).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // January and February count as the end of the previous year. A leap day is then the last day
    // of its year and shifts no later month.
    year -= month <= 2;
    const std::int64_t era = FloorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    // (153 * m + 2) / 5 sums the lengths of the months before month m, with March as 0: April
    // gives 31, May gives 61.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146'097 days, and 719'468 moves day zero from 0000-03-01 to
    // 1970-01-01. For 1970-01-01 the year becomes 1969, era 4, day of era 135'080: 584'388 +
    // 135'080 - 719'468 = 0.
    return era * 146'097 + dayOfEra - 719'468;
}

struct Civil {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil; both must keep the same era length and day shift.
Civil CivilFromDays(std::int64_t days) {
    days += 719'468;
    const std::int64_t era = FloorDiv(days, 146'097);
    const std::int64_t dayOfEra = days - era * 146'097;
    // The corrections take out the leap days so that 365 divides evenly. The 146'096 term matters
    // only on the era's last day, which would otherwise come out as year 400 instead of 399.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    // `mp` counts from March, so 10 and 11 are January and February. They belong to the next civil
    // year, which the (month <= 2) below adds back.
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2)), month, day};
}

// Plain division is enough because a DateTime's ticks are never negative.
Civil CivilOfTicks(std::int64_t ticks) { return CivilFromDays(ticks / kTicksPerDay - kDaysBefore1970); }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::optional<std::int64_t> TicksOfParts(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before DaysInMonth uses it to index a table of twelve. A leap second
    // (60) is refused.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, month, day) + kDaysBefore1970;
    return days * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond;
}

// Takes 128 bits so that callers can add or subtract two 64-bit counts without overflow before the
// clamp.
std::int64_t ClampTicks(__int128 ticks, const char* what) {
    return time_detail::Clamped(ticks, 0, DateTime::MaxTicks, what);
}

// Rounding down keeps fractions in the right second before 1970: half a second before the epoch
// gives -1, not 0.
std::int64_t UnixSecondsOf(std::int64_t ticks) { return FloorDiv(ticks - kUnixEpochTicks, kTicksPerSecond); }

// The zone's offset in seconds at a UTC instant. TZ is looked at again on every call, so a
// change of zone (or a test setting one) takes effect at once.
std::int64_t OffsetAtUnix(std::int64_t unixSeconds) {
    tzset();
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    // An instant the C library cannot break down is treated as having no offset.
    if (!localtime_r(&t, &parts)) return 0;
    return parts.tm_gmtoff;
}

// The offset that turns the local reading `local` (seconds, as if it were UTC) into UTC. mktime
// alone leaves the gap and the repeat to the C library, so the candidates it and the offsets a
// day either side give are checked: of those that read back as `local` the earliest instant wins;
// in a gap none does, and the offset in force before the gap moves the reading forward by it.
std::int64_t OffsetForLocalReading(std::int64_t local) {
    const std::int64_t days = FloorDiv(local, kSecondsPerDay);
    const std::int64_t secondOfDay = local - days * kSecondsPerDay;
    const Civil civil = CivilFromDays(days);
    std::tm parts{};
    parts.tm_year = civil.year - 1900;
    parts.tm_mon = civil.month - 1;
    parts.tm_mday = civil.day;
    parts.tm_hour = static_cast<int>(secondOfDay / 3600);
    parts.tm_min = static_cast<int>(secondOfDay / 60 % 60);
    parts.tm_sec = static_cast<int>(secondOfDay % 60);
    // A negative value leaves it to mktime to decide whether daylight saving applies.
    parts.tm_isdst = -1;
    // -1 is also the valid result for the last second of 1969, so errno tells the two apart. It
    // has to be cleared first because a successful call does not reset it.
    errno = 0;
    const std::time_t made = mktime(&parts);
    const bool madeOk = !(made == static_cast<std::time_t>(-1) && errno != 0);

    const std::int64_t before = OffsetAtUnix(local - kSecondsPerDay);
    const std::int64_t after = OffsetAtUnix(local + kSecondsPerDay);
    std::optional<std::int64_t> best;
    auto consider = [&](std::int64_t offset) {
        // An offset counts only if the zone really has it at the instant it leads to. A larger
        // offset means an earlier instant: 02:30 read at +2 h is 00:30 UTC, at +1 h it is 01:30
        // UTC, so +2 h wins when both hold.
        if (OffsetAtUnix(local - offset) == offset && (!best || offset > *best)) best = offset;
    };
    if (madeOk) consider(local - static_cast<std::int64_t>(made));
    consider(before);
    consider(after);
    // Where clocks jump from 02:00 to 03:00 and +1 h becomes +2 h, 02:30 takes the old +1 h. That
    // is 01:30 UTC, which reads back as 03:30.
    return best ? *best : before;
}

// Reads exactly `count` digits, with no sign or spaces. On failure `i` stays where it was.
std::optional<int> ReadFixed(std::string_view text, std::size_t& i, std::size_t count) {
    if (i + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const char c = text[i + k];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    i += count;
    return value;
}

bool Expect(std::string_view text, std::size_t& i, char c) {
    if (i >= text.size() || text[i] != c) return false;
    ++i;
    return true;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : ticks_(ClampTicks(ticks, "DateTime ticks")), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
    if (const auto ticks = TicksOfParts(year, month, day, hour, minute, second)) {
        ticks_ = *ticks;
    } else {
        // ticks_ keeps its default of 0 on this path, while kind_ is already the one asked for.
        LogWarningOnce("datetime-parts", "DateTime: {:04}-{:02}-{:02} {:02}:{:02}:{:02} is not a real moment; MinValue is used",
                       year, month, day, hour, minute, second);
    }
}

int DateTime::Year() const { return CivilOfTicks(ticks_).year; }
int DateTime::Month() const { return CivilOfTicks(ticks_).month; }
int DateTime::Day() const { return CivilOfTicks(ticks_).day; }
// The time of day needs no calendar: ticks start at a midnight and are not negative, so division
// and remainder give each field.
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }

// Relies on the enum starting with Sunday as 0: 0001-01-07 is day 6, and (6 + 1) % 7 = 0.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(Raw{}, ticks_ - ticks_ % kTicksPerDay, kind_); }

// The other Add methods and operator+ all end here, so this clamp covers them.
DateTime DateTime::AddTicks(std::int64_t ticks) const {
    return DateTime(Raw{}, ClampTicks(__int128{ticks_} + ticks, "DateTime::Add"), kind_);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(time_detail::TicksFromUnits(seconds, kTicksPerSecond, "DateTime::AddSeconds"));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(time_detail::TicksFromUnits(minutes, TimeSpan::TicksPerMinute, "DateTime::AddMinutes"));
}
DateTime DateTime::AddHours(double hours) const {
    return AddTicks(time_detail::TicksFromUnits(hours, TimeSpan::TicksPerHour, "DateTime::AddHours"));
}
DateTime DateTime::AddDays(double days) const {
    return AddTicks(time_detail::TicksFromUnits(days, kTicksPerDay, "DateTime::AddDays"));
}
DateTime DateTime::operator-(TimeSpan span) const {
    // Subtracting in 128 bits avoids negating the span, which would overflow for the smallest
    // 64-bit count.
    return DateTime(Raw{}, ClampTicks(__int128{ticks_} - span.Ticks(), "DateTime -"), kind_);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    const std::int64_t offset = OffsetForLocalReading(UnixSecondsOf(ticks_));
    // An offset is local minus UTC, so it is subtracted here and added in ToLocalTime. Only whole
    // seconds went into finding it; the fraction survives in ticks_.
    return DateTime(Raw{}, ClampTicks(__int128{ticks_} - offset * kTicksPerSecond, "DateTime::ToUniversalTime"),
                    DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const std::int64_t offset = OffsetAtUnix(UnixSecondsOf(ticks_));
    return DateTime(Raw{}, ClampTicks(__int128{ticks_} + offset * kTicksPerSecond, "DateTime::ToLocalTime"),
                    DateTimeKind::Local);
}

std::string DateTime::ToIso() const {
    const Civil civil = CivilOfTicks(ticks_);
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", civil.year, civil.month, civil.day, Hour(),
                                  Minute(), Second());
    if (const std::int64_t fraction = ticks_ % kTicksPerSecond; fraction != 0) {
        // Padding to seven digits keeps the leading zeros: 500'000 ticks become "0500000" and then
        // "05". The fraction is not zero, so the trimming stops before the text is empty.
        std::string digits = fmt::format("{:07}", fraction);
        while (digits.back() == '0') digits.pop_back();
        out += '.';
        out += digits;
    }
    if (kind_ == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        const std::int64_t offset = OffsetForLocalReading(UnixSecondsOf(ticks_));
        // The sign is split off so that the minus does not show up in both hours and minutes:
        // -19'800 seconds gives "-05:30".
        const std::int64_t magnitude = offset < 0 ? -offset : offset;
        out += fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', magnitude / 3600, magnitude / 60 % 60);
    }
    return out;
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
    std::size_t i = 0;
    const auto year = ReadFixed(text, i, 4);
    if (!year || !Expect(text, i, '-')) return std::nullopt;
    const auto month = ReadFixed(text, i, 2);
    if (!month || !Expect(text, i, '-')) return std::nullopt;
    const auto day = ReadFixed(text, i, 2);
    if (!day || !Expect(text, i, 'T')) return std::nullopt;
    const auto hour = ReadFixed(text, i, 2);
    if (!hour || !Expect(text, i, ':')) return std::nullopt;
    const auto minute = ReadFixed(text, i, 2);
    if (!minute || !Expect(text, i, ':')) return std::nullopt;
    const auto second = ReadFixed(text, i, 2);
    if (!second) return std::nullopt;
    const auto wall = TicksOfParts(*year, *month, *day, *hour, *minute, *second);
    if (!wall) return std::nullopt;

    std::int64_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        int digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            if (++digits > 7) return std::nullopt;
            fraction = fraction * 10 + (text[i++] - '0');
        }
        // Scales a short fraction up to ticks: ".5" becomes 5'000'000.
        for (int k = digits; k < 7; ++k) fraction *= 10;
    }
    const std::int64_t reading = *wall + fraction;

    if (i == text.size()) return DateTime(Raw{}, reading, DateTimeKind::Unzoned);
    if (text[i] == 'Z') {
        if (i + 1 != text.size()) return std::nullopt;
        return DateTime(Raw{}, reading, DateTimeKind::Utc);
    }
    if (text[i] != '+' && text[i] != '-') return std::nullopt;
    const int sign = text[i++] == '-' ? -1 : 1;
    const auto offsetHours = ReadFixed(text, i, 2);
    if (!offsetHours || !Expect(text, i, ':')) return std::nullopt;
    const auto offsetMinutes = ReadFixed(text, i, 2);
    if (!offsetMinutes || i != text.size() || *offsetHours > 23 || *offsetMinutes > 59) return std::nullopt;
    // The instant may lie just outside the range (a reading at MinValue east of UTC); only the
    // local result has to fit.
    const std::int64_t utc = reading - sign * (*offsetHours * 3600 + *offsetMinutes * 60) * kTicksPerSecond;
    // The written offset only fixes the instant; the result is then read in the process zone. With
    // that zone at +01:00, "12:00:00+02:00" is 10:00 UTC and gives a Local 11:00.
    const std::int64_t offset = OffsetAtUnix(UnixSecondsOf(utc));
    return DateTime(Raw{}, ClampTicks(__int128{utc} + offset * kTicksPerSecond, "DateTime::ParseIso"),
                    DateTimeKind::Local);
}

// A failure looks the same as text that really says 0001-01-01T00:00:00; use TryParseIso where
// that matters.
DateTime DateTime::ParseIso(std::string_view text) { return TryParseIso(text).value_or(MinValue); }

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format, DateTimeKind kind) {
    // Fields the format leaves out keep these values, so "HH:mm" alone gives a time on 0001-01-01.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::size_t i = 0;
    std::size_t f = 0;
    while (f < format.size()) {
        const std::string_view rest = format.substr(f);
        struct Field {
            std::string_view token;
            int* target;
            int add;
        };
        // The first match wins, so "yyyy" must stand before "yy"; otherwise a four-digit year
        // would be read as two short ones. Case separates MM (month) from mm (minute).
        const Field fields[] = {{"yyyy", &year, 0}, {"yy", &year, 2000}, {"MM", &month, 0}, {"dd", &day, 0},
                                {"HH", &hour, 0},   {"mm", &minute, 0},  {"ss", &second, 0}};
        const auto field = std::find_if(std::begin(fields), std::end(fields),
                                        [&](const Field& candidate) { return rest.starts_with(candidate.token); });
        if (field != std::end(fields)) {
            const auto value = ReadFixed(text, i, field->token.size());
            if (!value) return std::nullopt;
            *field->target = *value + field->add;
            f += field->token.size();
        } else {
            // Anything that starts no field must match exactly, and that includes a single "M" or
            // "d".
            if (!Expect(text, i, format[f])) return std::nullopt;
            ++f;
        }
    }
    if (i != text.size()) return std::nullopt;
    // ReadFixed checks digits only, so a 30 February or an hour 24 is caught here.
    const auto ticks = TicksOfParts(year, month, day, hour, minute, second);
    if (!ticks) return std::nullopt;
    return DateTime(Raw{}, *ticks, kind);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, DateTimeKind kind) {
    return TryParseExact(text, format, kind).value_or(MinValue);
}

DateTime NextLocalMidnight(DateTime now) {
    // An Unzoned `now` is taken as a local reading already.
    const DateTime local = now.Kind() == DateTimeKind::Utc ? now.ToLocalTime() : now;
    return DateTime(ClampTicks(__int128{local.Date().Ticks()} + kTicksPerDay, "NextLocalMidnight"), DateTimeKind::Local);
}

TimeSpan LocalOffsetAt(DateTime utc) {
    // Only Local is converted; an Unzoned value is taken as UTC.
    if (utc.Kind() == DateTimeKind::Local) utc = utc.ToUniversalTime();
    return TimeSpan(OffsetAtUnix(UnixSecondsOf(utc.Ticks())) * kTicksPerSecond);
}

}  // namespace engine
