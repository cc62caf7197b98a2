#pragma once
// The colour in which each kind of value is shown inside descriptions, as six hexadecimal digits
// for GameExtension::ToColor.
#include <string_view>

struct TextColor {
    static constexpr std::string_view countColor = "15878e";
    static constexpr std::string_view damageColor = "ff1805";
    static constexpr std::string_view rangeColor = "f07200";
    static constexpr std::string_view timeColor = "ff22dd";
    static constexpr std::string_view percentageColor = "9a000e";
    static constexpr std::string_view hpColor = "00C525";
    static constexpr std::string_view speedColor = "0093FF";
};
