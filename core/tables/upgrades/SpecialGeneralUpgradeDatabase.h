#pragma once
// Upgrades of the special track, bought for ancient coins in two steps. The stored level is the
// level of the step bought, so the value is there only at those two levels; the upgrades that
// are switches have no value and are read through activate().
#include "core/tables/GeneralUpgradeDatabase.h"

class SpecialGeneralUpgradeDatabase : public GeneralUpgradeDatabase {
public:
    struct Step {
        int level = 0;
        float value = 0.0f;
    };

    // A switch.
    SpecialGeneralUpgradeDatabase() = default;
    SpecialGeneralUpgradeDatabase(Step first, Step second) : steps_{first, second}, switch_(false) {}

    int GetPriceAncientCoin(int level) const override;
    float GetValue(int level) const override;
    std::string GetShortDescribe(int level) const override;

private:
    Step steps_[2]{};
    bool switch_ = true;
};
