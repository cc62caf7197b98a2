#pragma once
// Upgrades bought for gold: a flat amount per level.
#include "core/tables/GeneralUpgradeDatabase.h"

class GoldGeneralUpgradeDatabase : public GeneralUpgradeDatabase {
public:
    explicit GoldGeneralUpgradeDatabase(float valuePerLevel) : valuePerLevel_(valuePerLevel) {}

    // Grows with the square of the level, up to 30000.
    int GetPriceGold(int level) const override;
    float GetValue(int level) const override { return valuePerLevel_ * static_cast<float>(level); }
    std::string GetShortDescribe(int level) const override;

private:
    float valuePerLevel_;
};
