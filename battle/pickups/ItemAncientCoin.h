#pragma once
// One ancient coin, stored the moment it is collected.
#include "battle/pickups/Item.h"

class ItemAncientCoin : public Item {
protected:
    void Use() override;
};
