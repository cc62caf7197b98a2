#pragma once
// Numbers as players and saved data read them.
//
// ToText(float) is the general form with at most 7 significant digits (ToText(double): 15): the
// exact binary value correctly rounded, trailing zeros and a trailing "." removed, "E+dd"/"E-dd"
// when the decimal exponent is below -4 or at least the digit count, "-0" as "0", and "NaN",
// "Infinity", "-Infinity". Ints are plain decimal.
//
// Display formats (also the ":format" of a Format place):
//   "D2"                 ints only: at least 2 digits after the sign ("-05")
//   "00", "000", "0,0"   at least as many integer digits as zeros; a "," groups thousands
//   "0.0", "0.00"        that many decimals (may be combined: "0,0.00")
//   "F2", "N0", "N2"     that many decimals ("F"/"N" alone: 2); "N" groups thousands
// Decimals of a float are taken from its 7-digit general digits (15 for a double) and rounded
// half away from zero, so 2.675f shows "2.68" as a player expects from the text "2.675".
// A format not listed here gives the default form and a warning, once per format.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

std::string ToText(float value);
std::string ToText(double value);

template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string ToText(T value) {
    return std::to_string(value);
}

// nullopt when the format is not one of those above (or "D" is asked of a float).
std::optional<std::string> TryFormatNumber(float value, std::string_view format);
std::optional<std::string> TryFormatNumber(double value, std::string_view format);
std::optional<std::string> TryFormatInteger(bool negative, std::uint64_t magnitude, std::string_view format);

std::string ToText(float value, std::string_view format);
std::string ToText(double value, std::string_view format);
std::string FormatIntegerOrDefault(bool negative, std::uint64_t magnitude, std::string_view format);

template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string ToText(T value, std::string_view format) {
    if constexpr (std::is_signed_v<T>) {
        // Negating in unsigned arithmetic keeps the lowest value exact.
        const bool negative = value < 0;
        const auto magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        return FormatIntegerOrDefault(negative, magnitude, format);
    } else {
        return FormatIntegerOrDefault(false, static_cast<std::uint64_t>(value), format);
    }
}

}  // namespace engine
