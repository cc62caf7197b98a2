#pragma once
// The rich-text sprite tags of the icons that stand inside texts ("costs 50 <gem>").
#include <string_view>

struct TextIcon {
    static constexpr std::string_view gem = "<sprite name=gem_icon>";
    static constexpr std::string_view ancientCoin = "<sprite name=ancient_coin_icon>";
    static constexpr std::string_view star = "<sprite name=star>";
    static constexpr std::string_view gold = "<sprite name=gold_icon>";
    static constexpr std::string_view person = "<sprite name=person_icon>";
    static constexpr std::string_view up = "<sprite name=up_icon>";
};
