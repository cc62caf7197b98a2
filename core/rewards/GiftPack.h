#pragma once
// A gift with its count, as reward lists hold them.
#include "core/rewards/Gift.h"

#include <memory>
#include <vector>

struct GiftPack {
    // A gift asset; never changed through the pack.
    Gift* gift = nullptr;
    int count = 0;

    // A copy of the gift with the pack's count; null for a pack without a gift.
    std::unique_ptr<Gift> GetGift() const;

    void ReadFields(const TableReader& in);
};

using GiftList = std::vector<std::unique_ptr<Gift>>;

// GetGift of every pack, in order, skipping packs without a gift.
GiftList GiftsOf(const std::vector<GiftPack>& packs);
