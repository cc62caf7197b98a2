#pragma once
#include "core/rewards/Gift.h"
#include "core/state/GameEnums.h"

class HeroGift : public GiftOf<HeroGift> {
public:
    HeroID heroID = HeroID::none;

    // Through the hero's table, so a hero whose unlock does more (Kanika's offer) does it here too.
    void Use() override;
    void ReadFields(const TableReader& in) override;
};
