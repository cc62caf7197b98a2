#pragma once
// Composite formatting for every text the game shows: Format("{0} of {1}", got, total).
//
// A place is {index[,alignment][:format]}: the index counts from 0, a positive alignment pads
// on the left to that width and a negative one on the right (width in UTF-16 units, as the
// text length elsewhere), and the format is one of NumberText.h's. "{{" and "}}" are literal
// braces. Any other brace text (an unclosed "{", "{x}", "{5}" with two arguments, a lone "}")
// stays exactly as written and is reported once per pattern, so formatting an already
// formatted text again is safe. Format never throws.
//
// Arguments: any integer, float, double, strings, bool ("True"/"False") and char.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

namespace format_detail {
template <typename T>
concept CharacterType = std::same_as<T, char> || std::same_as<T, wchar_t> || std::same_as<T, char8_t> ||
                        std::same_as<T, char16_t> || std::same_as<T, char32_t>;
}

// One argument, viewed for the length of a Format call.
class FormatArg {
public:
    using Value = std::variant<std::int64_t, std::uint64_t, float, double, std::string_view, bool, char>;

    template <std::integral T>
        requires(!std::same_as<T, bool> && !format_detail::CharacterType<T>)
    FormatArg(T value) {  // NOLINT(google-explicit-constructor): arguments convert implicitly
        if constexpr (std::is_signed_v<T>) {
            value_ = static_cast<std::int64_t>(value);
        } else {
            value_ = static_cast<std::uint64_t>(value);
        }
    }
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(bool value) : value_(value) {}
    FormatArg(char value) : value_(value) {}
    FormatArg(const char* value) : value_(std::string_view(value ? value : "")) {}
    FormatArg(std::string_view value) : value_(value) {}
    FormatArg(const std::string& value) : value_(std::string_view(value)) {}

    const Value& value() const { return value_; }

private:
    Value value_;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

}  // namespace engine
