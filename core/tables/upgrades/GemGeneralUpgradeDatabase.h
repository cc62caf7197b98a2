#pragma once
// Upgrades bought for gems: a percentage that steps up every ten levels.
#include "core/tables/GeneralUpgradeDatabase.h"

class GemGeneralUpgradeDatabase : public GeneralUpgradeDatabase {
public:
    GemGeneralUpgradeDatabase(float step, float base) : step_(step), base_(base) {}

    int GetPriceGem(int level) const override;
    // (level div 10 + 1) × step + base.
    float GetValue(int level) const override;
    std::string GetShortDescribe(int level) const override;

private:
    float step_;
    float base_;
};
