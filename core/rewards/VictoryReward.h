#pragma once
// What a stage gives on victory, by difficulty.
#include "core/rewards/GiftPack.h"
#include "core/state/GameEnums.h"

struct VictoryReward {
    std::vector<GiftPack> giftPacksEasy;
    std::vector<GiftPack> giftPacksHard;
    std::vector<GiftPack> giftPacksVeryHard;

    // Copies; very hard for any level that is neither normal nor hard.
    GiftList GetGifts(GameLevel level) const;

    void ReadFields(const TableReader& in);
};
