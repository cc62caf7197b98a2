#pragma once
// The popup of a general node.
#include "menu/upgrades/UpgradePopup.h"

class ItemGeneralUpgradeElement;

class GeneralUpgradePopup : public UpgradePopup {
public:
    engine::Ref<ItemGeneralUpgradeElement> item;

    void Setup(ItemGeneralUpgradeElement& node);
    void Upgrade();
};
