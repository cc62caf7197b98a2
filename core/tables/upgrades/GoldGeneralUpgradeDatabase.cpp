/*
 * Prices a gold upgrade from the square of its level and shortens its value for display.
 */
#include "core/tables/upgrades/GoldGeneralUpgradeDatabase.h"

#include "core/helpers/GameExtension.h"
#include "engine/math/Mathf.h"

#include <algorithm>

int GoldGeneralUpgradeDatabase::GetPriceGold(int level) const {
    const int square = level * level;
    const float tenth = static_cast<float>(square) / 10.0f;
    // Rounding comes before the multiplication, so prices move in hundreds: level 10 costs 100 ×
    // 10 + 500 = 1500, while level 55 would pass 30000 and is capped.
    return std::min(100 * engine::Mathf::RoundToInt(tenth) + 500, 30000);
}

std::string GoldGeneralUpgradeDatabase::GetShortDescribe(int level) const {
    return GameExtension::ConvertToShortNumber(GetValue(level));
}
