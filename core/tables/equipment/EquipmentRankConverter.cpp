/*
 * Converts ranks to letters and back through one ordered list, where a letter's index plus one is
 * its rank.
 */
#include "core/tables/equipment/EquipmentRankConverter.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 6> kLetters{"C", "B", "A", "S", "X", "XS"};
}

std::string EquipmentRankConverter::GetRankString(int rank) {
    if (rank < 1 || rank > static_cast<int>(kLetters.size())) return {};
    return std::string(kLetters[rank - 1]);
}

int EquipmentRankConverter::GetRank(std::string_view letter) {
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        // Exact match, capitals included: S at index 3 gives 4.
        if (kLetters[i] == letter) return static_cast<int>(i) + 1;
    }
    return 0;
}
