#pragma once
// The popup of a special node.
#include "menu/upgrades/UpgradePopup.h"

class SpecialUpgradeElement;

class SpecialUpgradePopup : public UpgradePopup {
public:
    engine::Ref<SpecialUpgradeElement> item;

    void Setup(SpecialUpgradeElement& node);
    void Upgrade();
};
