// The network time server's answer, at most 256 bytes of anything. It is taken only in the exact
// "JJJJJ yy-MM-dd HH:mm:ss ..." form with real field values inside the sanity window around the
// build date; everything else is a refusal with a reason.
#include "engine/text/DateTime.h"
#include "fuzz/FuzzTarget.h"
#include "platform/net/DaytimeParser.h"

namespace {

int Digits(std::string_view s, std::size_t at) { return (s[at] - '0') * 10 + (s[at + 1] - '0'); }

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    if (month == 2) return IsLeap(year) ? 29 : 28;
    return (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
}

struct Fields {
    int year, month, day, hour, minute, second;
};

// The fields when the answer has the shape and their values are real, none otherwise.
std::optional<Fields> Expected(std::string_view answer) {
    if (answer.size() < 24 || answer.size() > platform::DaytimeParser::kMaxBytes) return std::nullopt;
    for (const unsigned char c : answer) {
        if (c != '\r' && c != '\n' && (c < 0x20 || c > 0x7E)) return std::nullopt;
    }
    const std::string_view f = answer.substr(7, 17);
    for (std::size_t i = 0; i < f.size(); ++i) {
        const bool digitPlace = !(i == 2 || i == 5 || i == 8 || i == 11 || i == 14);
        const char sep = i == 8 ? ' ' : (i == 11 || i == 14) ? ':' : '-';
        if (digitPlace ? (f[i] < '0' || f[i] > '9') : f[i] != sep) return std::nullopt;
    }
    Fields out{2000 + Digits(f, 0), Digits(f, 3), Digits(f, 6), Digits(f, 9), Digits(f, 12), Digits(f, 15)};
    if (out.month < 1 || out.month > 12) return std::nullopt;
    if (out.day < 1 || out.day > DaysInMonth(out.year, out.month)) return std::nullopt;
    if (out.hour > 23 || out.minute > 59 || out.second > 60) return std::nullopt;
    if (out.second == 60) out.second = 59;
    return out;
}

}  // namespace

FUZZ_TARGET(daytime_reply) {
    const engine::DateTime build(2026, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    const std::string_view answer = fuzz::AsText(data, size);
    const platform::DaytimeParse got = platform::DaytimeParser::Parse(answer, build);
    const std::optional<Fields> want = Expected(answer);

    if (!got.ok) {
        FUZZ_CHECK(!got.reason.empty());
        if (!want) return 0;
        // A real moment may still be refused, but only for lying outside the window.
        const engine::DateTime moment(want->year, want->month, want->day, want->hour, want->minute, want->second,
                                      engine::DateTimeKind::Utc);
        FUZZ_CHECK(moment < build.AddDays(-1) || moment > build.AddDays(365.25 * 30));
        return 0;
    }
    FUZZ_CHECK(want.has_value());
    FUZZ_CHECK(got.utc.Year() == want->year && got.utc.Month() == want->month && got.utc.Day() == want->day);
    FUZZ_CHECK(got.utc.Hour() == want->hour && got.utc.Minute() == want->minute &&
               got.utc.Second() == want->second);
    FUZZ_CHECK(got.utc >= build.AddDays(-1) && got.utc <= build.AddDays(365.25 * 30));
    return 0;
}
