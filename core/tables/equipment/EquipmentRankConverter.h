#pragma once
// Ranks 1 to 6 as the letters players see.
#include <string>
#include <string_view>

class EquipmentRankConverter {
public:
    // Empty for a rank outside 1 to 6.
    static std::string GetRankString(int rank);
    // 0 for a letter that is not a rank.
    static int GetRank(std::string_view letter);
};
