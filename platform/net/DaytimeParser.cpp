/*
 * Turns a time server's text answer into a UTC moment or a refusal with its reason. Parse goes
 * from cheap to specific: size and characters, the fixed shape of the date field, calendar ranges,
 * then plausibility against the build date. The order matters, since each step relies on the ones
 * before it.
 */
#include "platform/net/DaytimeParser.h"

namespace platform {
namespace {

DaytimeParse Refuse(std::string reason) { return DaytimeParse{false, {}, std::move(reason)}; }

// The caller must ensure that at + 1 lies inside s.
bool TwoDigits(std::string_view s, std::size_t at, int& out) {
    char a = s[at], b = s[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return false;
    out = (a - '0') * 10 + (b - '0');
    return true;
}

// Needs month in 1..12, as it indexes the table. 2024 gives February 29 days, 2023 gives 28.
int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

DaytimeParse DaytimeParser::Parse(std::string_view answer, engine::DateTime buildDate) {
    if (answer.size() > kMaxBytes) return Refuse("answer over 256 bytes");
    for (unsigned char c : answer) {
        if (!(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F))) return Refuse("answer holds non-text bytes");
    }
    // 24 is 7 + 17, the end of the date field, so the substr and the indexing below stay in
    // bounds.
    if (answer.size() < 24) return Refuse("answer too short");
    std::string_view field = answer.substr(7, 17);
    // yy-MM-dd HH:mm:ss
    static constexpr std::string_view kShape = "00-00-00 00:00:00";
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        bool digit = field[i] >= '0' && field[i] <= '9';
        // A '0' in the shape stands for any digit; every other character must match exactly. This
        // is why the TwoDigits results below can go unchecked.
        if (kShape[i] == '0' ? !digit : field[i] != kShape[i]) return Refuse("answer is not yy-MM-dd HH:mm:ss");
    }
    int yy, month, day, hour, minute, second;
    TwoDigits(field, 0, yy);
    TwoDigits(field, 3, month);
    TwoDigits(field, 6, day);
    TwoDigits(field, 9, hour);
    TwoDigits(field, 12, minute);
    TwoDigits(field, 15, second);
    int year = 2000 + yy;
    if (month < 1 || month > 12) return Refuse("month out of range");
    if (day < 1 || day > DaysIn(year, month)) return Refuse("day out of range");
    if (hour > 23 || minute > 59 || second > 60) return Refuse("time of day out of range");
    if (second == 60) second = 59;
    engine::DateTime utc(year, month, day, hour, minute, second, engine::DateTimeKind::Utc);
    if (utc < buildDate.AddDays(-1)) return Refuse("moment before the program was built");
    // 365.25 * 30 is 10957.5 days.
    if (utc > buildDate.AddDays(365.25 * 30)) return Refuse("moment more than 30 years after the build");
    return DaytimeParse{true, utc, {}};
}

}  // namespace platform
