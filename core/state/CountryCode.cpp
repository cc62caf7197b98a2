/*
 * Turns country numbers into two-letter codes and back through one table, in which an entry's
 * position plus one is the enum's number. ToName indexes the table directly, while
 * ParseCountryCode searches it from the start without regard to case. A table entry and its
 * enumerator therefore have to stay at the same place.
 */
#include "core/state/CountryCode.h"

#include <cctype>
#include <iterator>

namespace {

// In enumeration order from AF (1).
constexpr std::string_view kCodes[] = {
    "AF", "AL", "DZ", "AS", "AD", "AO", "AI", "AQ", "AG", "AR", "AM", "AW", "AU", "AT", "AZ", "BS",
    "BH", "BD", "BB", "BY", "BE", "BZ", "BJ", "BM", "BT", "BO", "BQ", "BA", "BW", "BV", "BR", "IO",
    "BN", "BG", "BF", "BI", "CV", "KH", "CM", "CA", "KY", "CF", "TD", "CL", "CN", "CX", "CC", "CO",
    "KM", "CD", "CG", "CK", "CR", "HR", "CU", "CW", "CY", "CZ", "CI", "DK", "DJ", "DM", "DO", "EC",
    "EG", "SV", "GQ", "ER", "EE", "SZ", "ET", "FK", "FO", "FJ", "FI", "FR", "GF", "PF", "TF", "GA",
    "GM", "GE", "DE", "GH", "GI", "GR", "GL", "GD", "GP", "GU", "GT", "GG", "GN", "GW", "GY", "HT",
    "HM", "VA", "HN", "HK", "HU", "IS", "IN", "ID", "IR", "IQ", "IE", "IM", "IL", "IT", "JM", "JP",
    "JE", "JO", "KZ", "KE", "KI", "KP", "KR", "KW", "KG", "LA", "LV", "LB", "LS", "LR", "LY", "LI",
    "LT", "LU", "MO", "MG", "MW", "MY", "MV", "ML", "MT", "MH", "MQ", "MR", "MU", "YT", "MX", "FM",
    "MD", "MC", "MN", "ME", "MS", "MA", "MZ", "MM", "NA", "NR", "NP", "NL", "NC", "NZ", "NI", "NE",
    "NG", "NU", "NF", "MP", "NO", "OM", "PK", "PW", "PS", "PA", "PG", "PY", "PE", "PH", "PN", "PL",
    "PT", "PR", "QA", "MK", "RO", "RU", "RW", "RE", "BL", "SH", "KN", "LC", "MF", "PM", "VC", "WS",
    "SM", "ST", "SA", "SN", "RS", "SC", "SL", "SG", "SX", "SK", "SI", "SB", "SO", "ZA", "GS", "SS",
    "ES", "LK", "SD", "SR", "SJ", "SE", "CH", "SY", "TW", "TJ", "TZ", "TH", "TL", "TG", "TK", "TO",
    "TT", "TN", "TR", "TM", "TC", "TV", "UG", "UA", "AE", "GB", "UM", "US", "UY", "UZ", "VU", "VE",
    "VN", "VG", "VI", "WF", "EH", "YE", "ZM", "ZW", "AX",
};
// Proves at build time that the table is as long as the enum's last number; it catches a missing
// or extra entry, but not two entries swapped.
static_assert(std::size(kCodes) == static_cast<std::size_t>(CountryCode::AX));

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts keep a negative char out of std::tolower, whose behaviour is undefined for it.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string ToName(CountryCode value) {
    const auto raw = static_cast<std::int32_t>(value);
    if (raw == 0) return "none";
    // Number 2 reads index 1, "AL"; the range check keeps negative and too large numbers away from
    // the table.
    if (raw >= 1 && raw <= static_cast<std::int32_t>(std::size(kCodes))) return std::string(kCodes[raw - 1]);
    return std::to_string(raw);
}

// The digits ToName gives for an unknown number do not parse back, and an empty name matches no
// entry.
std::optional<CountryCode> ParseCountryCode(std::string_view name) {
    if (SameIgnoringCase(name, "none")) return CountryCode::none;
    for (std::size_t i = 0; i < std::size(kCodes); ++i) {
        if (SameIgnoringCase(name, kCodes[i])) return static_cast<CountryCode>(i + 1);
    }
    return std::nullopt;
}
