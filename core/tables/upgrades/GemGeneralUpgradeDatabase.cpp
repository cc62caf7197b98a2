/*
 * Works out an upgrade's gem price and its percentage from the level, with no stored progress.
 */
#include "core/tables/upgrades/GemGeneralUpgradeDatabase.h"

#include "engine/math/Mathf.h"
#include "engine/text/Format.h"

int GemGeneralUpgradeDatabase::GetPriceGem(int level) const {
    // Rounding comes before the multiplication, so prices move in whole hundreds: level 12 gives
    // 1.2 + 1.0 = 2.2, rounded to 2, and costs 250.
    const float steps = static_cast<float>(level) / 10.0f + static_cast<float>(level) / 12.0f;
    return 100 * engine::Mathf::RoundToInt(steps) + 50;
}

float GemGeneralUpgradeDatabase::GetValue(int level) const {
    // The division is on integers and drops the remainder, so levels 20 to 29 share one value.
    return static_cast<float>(level / 10 + 1) * step_ + base_;
}

std::string GemGeneralUpgradeDatabase::GetShortDescribe(int level) const { return engine::Format("{0}%", GetValue(level)); }
