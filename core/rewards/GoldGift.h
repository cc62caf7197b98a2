/*
 * Declares the gift kind whose Use raises the player's gold.
 */
#pragma once
#include "core/rewards/Gift.h"

class GoldGift : public GiftOf<GoldGift> {
public:
    void Use() override;
};
