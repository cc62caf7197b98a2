#pragma once
// Pulls every gem on the field to the hero.
#include "battle/pickups/Item.h"

class ItemMagnet : public Item {
protected:
    void Use() override;
};
