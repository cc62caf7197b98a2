/*
 * Looks a special upgrade's value up by exact level, formats it as a percentage, and leaves the
 * price to SpecialUpgrade.
 */
#include "core/tables/upgrades/SpecialGeneralUpgradeDatabase.h"

#include "engine/text/Format.h"
#include "menu/upgrades/SpecialUpgrade.h"

int SpecialGeneralUpgradeDatabase::GetPriceAncientCoin(int level) const { return SpecialUpgrade::GetPriceUpgrade(level); }

float SpecialGeneralUpgradeDatabase::GetValue(int level) const {
    for (const Step& step : steps_) {
        if (!switch_ && step.level == level) return step.value;
    }
    // With steps at levels 5 and 10, level 7 matches neither and gives 0, as a switch does at any
    // level.
    return 0.0f;
}

std::string SpecialGeneralUpgradeDatabase::GetShortDescribe(int level) const {
    return switch_ ? std::string() : engine::Format("{0}%", GetValue(level));
}
