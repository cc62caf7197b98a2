/*
 * Turns numbers into text in two stages: the value becomes a Decimal (sign, digits, point
 * position), and then General or Render lays those digits out. General serves floating-point
 * values without a format; Render follows a NumberLayout that ParseLayout reads from the format
 * string. All rounding to a format's decimals happens on the decimal digits, not on the binary
 * value. The Try functions report an unknown format as nullopt, and the ToText overloads that take
 * a format, like FormatIntegerOrDefault, turn that into a warning plus the default form.
 */
#include "engine/text/NumberText.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// Letter formats reach 99 at most because they accept two digits; zero patterns are held to the
// same limit.
constexpr int kMaxFormatCount = 99;

// value = 0.d1d2d3... x 10^point; no leading zero in `digits`; empty digits is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

// Trailing zeros stay here, unlike in FromFloating: 100 gives digits "100" and point 3. Zero
// leaves the digits empty and point 0.
Decimal FromInteger(bool negative, std::uint64_t magnitude) {
    Decimal d;
    d.negative = negative;
    if (magnitude != 0) {
        d.digits = std::to_string(magnitude);
        d.point = static_cast<int>(d.digits.size());
    }
    return d;
}

// The value correctly rounded to `significant` digits, with trailing zeros dropped.
template <typename F>
Decimal FromFloating(F value, int significant) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0) return d;
    char buffer[64];
    // One digit precedes the point, so `significant - 1` decimals yield exactly `significant`
    // digits: 2.675f at 7 digits prints "2.675000e+00", which ends as digits "2675" and point 1.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9') d.digits += c;
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // from_chars does not accept a leading '+', which to_chars writes for exponents of zero and
    // above.
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Scientific form has one digit before the point and Decimal has none, hence the extra one.
    d.point = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

std::string NonFinite(double value) {
    // NaN has to be tested first: it compares false with 0 and would otherwise print as
    // "Infinity".
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string General(const Decimal& d, int precision) {
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    const int size = static_cast<int>(d.digits.size());
    const int exponent = d.point - 1;
    // With precision 7, 1234567 has exponent 6 and stays plain, while 10000000 has exponent 7 and
    // becomes "1E+07". At the small end 0.0001 stays plain and 0.00001 becomes "1E-05".
    if (exponent < -4 || exponent >= precision) {
        out += d.digits[0];
        if (size > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (d.point <= 0) {
        out += "0.";
        // 0.00012 is digits "12" with point -3, so three zeros go between "0." and the digits.
        out.append(static_cast<std::size_t>(-d.point), '0');
        out += d.digits;
    } else if (d.point >= size) {
        out += d.digits;
        // Puts back the zeros that FromFloating dropped: 1200 is digits "12" with point 4 and
        // needs two.
        out.append(static_cast<std::size_t>(d.point - size), '0');
    } else {
        out.append(d.digits, 0, static_cast<std::size_t>(d.point));
        out += '.';
        out.append(d.digits, static_cast<std::size_t>(d.point));
    }
    return out;
}

// Keeps `decimals` digits after the point, rounding half away from zero on the decimal digits.
void RoundTo(Decimal& d, int decimals) {
    // Index of the first digit to drop. 2.675 to two decimals has digits "2675" and point 1, so
    // keep is 3; the '5' there rounds "267" up to "268".
    const int keep = d.point + decimals;
    const int size = static_cast<int>(d.digits.size());
    if (keep >= size) return;
    // The first digit lies at least one place beyond the rounding digit, so the value is below
    // half a unit: 0.04 to no decimals has point -1 and becomes zero. A keep of 0 still rounds, so
    // 0.5 becomes 1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            // The carry ran through every kept digit, or none was kept. 9.99 to one decimal goes
            // from "99" to "00", then "100" with point 2, which is 10.
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

struct NumberLayout {
    bool integersOnly = false;
    int minIntegerDigits = 1;
    int decimals = 0;
    bool grouping = false;
};

std::optional<int> CountAfterLetter(std::string_view rest, int fallback) {
    if (rest.empty()) return fallback;
    // At most two digits are accepted, so the conversion below cannot overflow; signs and spaces
    // are rejected too.
    if (rest.size() > 2 || !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int n = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), n);
    return n;
}

std::optional<NumberLayout> ParseLayout(std::string_view format) {
    NumberLayout layout;
    // The format must not be empty here; the callers deal with an empty one before parsing.
    const char letter = format.front();
    if (letter == 'D' || letter == 'd') {
        const auto n = CountAfterLetter(format.substr(1), 1);
        if (!n) return std::nullopt;
        layout.integersOnly = true;
        // "D0" still asks for one digit, so zero prints as "0" and not as empty text.
        layout.minIntegerDigits = std::max(*n, 1);
        return layout;
    }
    if (letter == 'F' || letter == 'f' || letter == 'N' || letter == 'n') {
        const auto n = CountAfterLetter(format.substr(1), 2);
        if (!n) return std::nullopt;
        layout.decimals = *n;
        layout.grouping = letter == 'N' || letter == 'n';
        return layout;
    }
    // Zero patterns: zeros with optional "," between them, then optionally "." and zeros.
    const auto dot = format.find('.');
    const std::string_view integerPart = format.substr(0, dot);
    // A comma may stand only between zeros, so ",0", "0," and "0,,0" are refused, as is a pattern
    // that starts with the point.
    if (integerPart.empty() || integerPart.front() != '0' || integerPart.back() != '0' ||
        integerPart.find(",,") != std::string_view::npos ||
        integerPart.find_first_not_of("0,") != std::string_view::npos) {
        return std::nullopt;
    }
    // Commas do not count as digits: "0,0" asks for two, and 5 prints as "05".
    layout.minIntegerDigits = static_cast<int>(std::count(integerPart.begin(), integerPart.end(), '0'));
    layout.grouping = integerPart.find(',') != std::string_view::npos;
    if (dot != std::string_view::npos) {
        const std::string_view fraction = format.substr(dot + 1);
        if (fraction.empty() || fraction.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
        layout.decimals = static_cast<int>(fraction.size());
    }
    if (layout.minIntegerDigits > kMaxFormatCount || layout.decimals > kMaxFormatCount) return std::nullopt;
    return layout;
}

std::string Render(Decimal d, const NumberLayout& layout) {
    // Rounding comes before the integer part is cut out because a carry can lengthen it: 999.95 to
    // one decimal becomes 1000.0, which then also needs a comma when grouped.
    RoundTo(d, layout.decimals);
    const int size = static_cast<int>(d.digits.size());
    std::string integer;
    if (d.point > 0) {
        integer.append(d.digits, 0, static_cast<std::size_t>(std::min(d.point, size)));
        if (d.point > size) integer.append(static_cast<std::size_t>(d.point - size), '0');
    }
    if (static_cast<int>(integer.size()) < layout.minIntegerDigits) {
        integer.insert(0, static_cast<std::size_t>(layout.minIntegerDigits) - integer.size(), '0');
    }
    std::string out;
    // A value that rounds to zero shows no sign: "-0.0" reads as a fault to a player.
    if (d.negative && !d.digits.empty()) out += '-';
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A comma goes where the digits still to come are a multiple of three: 1234567 gets one
        // before index 1 and index 4. Padding is already in place, so "0,000" shows 5 as "0,005".
        if (layout.grouping && i > 0 && (integer.size() - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    if (layout.decimals > 0) {
        out += '.';
        for (int k = 0; k < layout.decimals; ++k) {
            // Places outside the stored digits read as '0'. 0.05 has digits "5" and point -1, so
            // the two decimals use indexes -1 and 0 and give "05".
            const int index = d.point + k;
            out += index >= 0 && index < size ? d.digits[static_cast<std::size_t>(index)] : '0';
        }
    }
    return out;
}

template <typename F>
std::optional<std::string> FormatFloating(F value, std::string_view format, int significant) {
    if (format.empty()) return General(FromFloating(value, significant), significant);
    const auto layout = ParseLayout(format);
    // The format is checked before the value, so an unknown one is reported even for NaN or
    // infinity.
    if (!layout || layout->integersOnly) return std::nullopt;
    if (!std::isfinite(value)) return NonFinite(value);
    return Render(FromFloating(value, significant), *layout);
}

void WarnUnknownFormat(std::string_view format) {
    LogWarningOnce("number-format:" + std::string(format),
                   "Unknown number format \"{}\"; the default form is shown", format);
}

}  // namespace

std::string ToText(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return General(FromFloating(value, kFloatDigits), kFloatDigits);
}

std::string ToText(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return General(FromFloating(value, kDoubleDigits), kDoubleDigits);
}

std::optional<std::string> TryFormatNumber(float value, std::string_view format) {
    if (format.empty()) return ToText(value);
    return FormatFloating(value, format, kFloatDigits);
}

std::optional<std::string> TryFormatNumber(double value, std::string_view format) {
    if (format.empty()) return ToText(value);
    return FormatFloating(value, format, kDoubleDigits);
}

std::optional<std::string> TryFormatInteger(bool negative, std::uint64_t magnitude, std::string_view format) {
    const Decimal d = FromInteger(negative, magnitude);
    if (format.empty()) return Render(d, NumberLayout{});
    const auto layout = ParseLayout(format);
    if (!layout) return std::nullopt;
    return Render(d, *layout);
}

std::string ToText(float value, std::string_view format) {
    if (auto text = TryFormatNumber(value, format)) return *text;
    WarnUnknownFormat(format);
    return ToText(value);
}

std::string ToText(double value, std::string_view format) {
    if (auto text = TryFormatNumber(value, format)) return *text;
    WarnUnknownFormat(format);
    return ToText(value);
}

std::string FormatIntegerOrDefault(bool negative, std::uint64_t magnitude, std::string_view format) {
    if (auto text = TryFormatInteger(negative, magnitude, format)) return *text;
    WarnUnknownFormat(format);
    // An empty format bypasses ParseLayout and always produces text, so this dereference has a
    // value.
    return *TryFormatInteger(negative, magnitude, {});
}

}  // namespace engine
