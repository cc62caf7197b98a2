#pragma once
// A general or special upgrade's table: its identity and stored level. Prices and values come
// with the upgrade tables themselves.
#include "core/state/GameEnums.h"

class GeneralUpgradeDatabase {
public:
    virtual ~GeneralUpgradeDatabase() = default;

    GeneralUpgradeID upgradeID = GeneralUpgradeID::none;

    // 0 until bought.
    int level() const;
    void SetLevel(int value);
    bool activate() const { return level() > 0; }
};
