#pragma once
// Gold for the run; the arena pays a fifth of it.
#include "battle/pickups/Item.h"

class ItemGold : public Item {
public:
    int gold = 1;

    static int Amount(int gold);

protected:
    void Use() override;
};
