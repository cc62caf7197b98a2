#pragma once
// Ten gems, stored the moment they are collected: a lost run keeps them.
#include "battle/pickups/Item.h"

class ItemGem : public Item {
protected:
    void Use() override;
};
