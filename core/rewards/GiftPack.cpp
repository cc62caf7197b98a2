/*
 * Turns designer packs into gifts the caller owns, by cloning the shared asset and setting the
 * pack's count on the clone.
 */
#include "core/rewards/GiftPack.h"

#include "core/tables/TableAssets.h"

std::unique_ptr<Gift> GiftPack::GetGift() const {
    if (!gift) return nullptr;
    std::unique_ptr<Gift> copy = gift->Clone();
    copy->count = count;
    return copy;
}

void GiftPack::ReadFields(const TableReader& in) {
    std::string name;
    in.Read("gift", name);
    // An empty name leaves the pointer as it was.
    if (!name.empty()) gift = TableAssets::Load<Gift>(name);
    in.Read("count", count);
}

GiftList GiftsOf(const std::vector<GiftPack>& packs) {
    GiftList gifts;
    for (const GiftPack& pack : packs) {
        if (std::unique_ptr<Gift> gift = pack.GetGift()) gifts.push_back(std::move(gift));
    }
    return gifts;
}

ClonedGifts& ClonedGifts::operator=(const ClonedGifts& other) {
    // Without this check, clear() would destroy the gifts about to be cloned.
    if (this == &other) return *this;
    clear();
    // Null entries are kept as null, so positions match the source list.
    for (const auto& gift : other) push_back(gift ? gift->Clone() : nullptr);
    return *this;
}
