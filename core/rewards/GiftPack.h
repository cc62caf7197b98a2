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

// A gift list that copies by cloning its gifts, for components that templates copy.
struct ClonedGifts : GiftList {
    ClonedGifts() = default;
    ClonedGifts(GiftList gifts) : GiftList(std::move(gifts)) {}  // NOLINT(google-explicit-constructor)
    ClonedGifts(const ClonedGifts& other) : GiftList() { *this = other; }
    ClonedGifts(ClonedGifts&&) = default;
    ClonedGifts& operator=(const ClonedGifts& other);
    ClonedGifts& operator=(ClonedGifts&&) = default;
};

// GetGift of every pack, in order, skipping packs without a gift.
GiftList GiftsOf(const std::vector<GiftPack>& packs);
