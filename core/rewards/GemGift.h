#pragma once
#include "core/rewards/Gift.h"

// The gem setter counts the rise toward the gems-earned quest.
class GemGift : public GiftOf<GemGift> {
public:
    void Use() override;
};
