#pragma once
// Heals the hero by a share of its health, more with the healing upgrade.
#include "battle/pickups/Item.h"

class ItemMeat : public Item {
protected:
    void Use() override;
};
