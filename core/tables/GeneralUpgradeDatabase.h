#pragma once
// A general or special upgrade's table: its stored level, its price per level, and the value a
// level gives. The value is a kind's formula (core/tables/upgrades/); battle code reads the
// value at the stored level through GetCurrentValue.
#include "core/state/GameEnums.h"
#include "core/tables/TableReader.h"

#include <string>

class GeneralUpgradeDatabase {
public:
    virtual ~GeneralUpgradeDatabase() = default;

    GeneralUpgradeID upgradeID = GeneralUpgradeID::none;
    // Sprite name.
    std::string icon;

    // The price of buying `level`; 0 in the currencies the upgrade is not sold for.
    virtual int GetPriceGold(int) const { return 0; }
    virtual int GetPriceGem(int) const { return 0; }
    virtual int GetPriceAncientCoin(int) const { return 0; }
    // The value as the upgrade tree shows it; empty for the upgrades that are switches.
    virtual std::string GetShortDescribe(int) const { return {}; }
    virtual float GetValue(int) const { return 0.0f; }

    // The localised text with the value at that level.
    std::string GetDescribe(int level) const;
    // 0 until bought.
    float GetCurrentValue() const;

    // 0 until bought.
    int level() const;
    void SetLevel(int value);
    bool activate() const { return level() > 0; }

    virtual void ReadFields(const TableReader& in);
};
