/*
 * Picks the pack list for a difficulty and hands out cloned gifts. The normal level reads
 * giftPacksEasy, so the field names do not match the level names one to one.
 */
#include "core/rewards/VictoryReward.h"

GiftList VictoryReward::GetGifts(GameLevel level) const {
    if (level == GameLevel::hard) return GiftsOf(giftPacksHard);
    if (level == GameLevel::normal) return GiftsOf(giftPacksEasy);
    return GiftsOf(giftPacksVeryHard);
}

void VictoryReward::ReadFields(const TableReader& in) {
    in.ReadRecords("giftPacksEasy", giftPacksEasy);
    in.ReadRecords("giftPacksHard", giftPacksHard);
    in.ReadRecords("giftPacksVeryHard", giftPacksVeryHard);
}
