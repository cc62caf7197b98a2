/*
 * Fills the menu's table structs from a TableReader by field name. Plain values are read straight
 * into their fields, and lists go through ReadRecords with a record type that has its own
 * ReadFields. Where a list's stored shape differs from the struct's, a local record type is read
 * first and its contents are then moved or copied across.
 */
#include "content/menu/RewardTables.h"

// Records read only to fill the tables below.
namespace {

// Wraps a shop type so it can be read as a record. The wrapper is dropped once its value has been
// copied out.
struct BonusRecord {
    BonusChestShop value;
    void ReadFields(const TableReader& in) {
        in.Read("rank", value.rank);
        in.Read("percentage", value.percentage);
    }
};

// In the table a week is a record with a named list of days, while the struct keeps a bare list
// per week. This type bridges the two.
struct Week {
    std::vector<content::menu::GiftPacks> days;
    void ReadFields(const TableReader& in) { in.ReadRecords("days", days); }
};

}  // namespace

namespace content::menu {

void AdsRewardChainTable::ReadFields(const TableReader& in) {
    in.ReadRecords("steps", steps);
    in.Read("maxGold", maxGold);
    in.Read("maxGem", maxGem);
}

void DailyGiftTable::ReadFields(const TableReader& in) {
    std::vector<Week> read;
    in.ReadRecords("weeks", read);
    // Clearing first means that a second read replaces the weeks instead of adding to them.
    weeks.clear();
    // The reference is not const so the days can be moved out. The local list is discarded right
    // after, which saves copying each day's gifts.
    for (Week& week : read) weeks.push_back(std::move(week.days));
}

void ChestGoods::ReadFields(const TableReader& in) {
    in.Read("name", name);
    std::vector<BonusRecord> weights;
    in.ReadRecords("bonus", weights);
    bonus.clear();
    // The entries keep the table's order.
    for (const BonusRecord& weight : weights) bonus.push_back(weight.value);
    in.Read("priceX1", priceX1);
    in.Read("priceX10", priceX10);
    in.Read("vip", vip);
    in.Read("normal", normal);
    in.Read("timeGetAds", timeGetAds);
}

void GemGoods::ReadFields(const TableReader& in) {
    in.Read("id", id);
    in.Read("bonus", bonus);
}

void GoldGoods::ReadFields(const TableReader& in) {
    in.Read("bonus", bonus);
    in.Read("price", price);
}

void ShopGoodsTable::ReadFields(const TableReader& in) {
    in.ReadRecords("chests", chests);
    in.ReadRecords("gems", gems);
    in.ReadRecords("golds", golds);
}

void HeroOffer::ReadFields(const TableReader& in) {
    in.Read("board", board);
    in.Read("hero", hero);
    in.Read("gemBonus", gemBonus);
    in.Read("goldBonus", goldBonus);
}

void OffersTable::ReadFields(const TableReader& in) {
    in.Read("drones", drones);
    in.Read("droneGemBonus", droneGemBonus);
    in.Read("droneGoldBonus", droneGoldBonus);
    in.ReadRecords("heroes", heroes);
}

}  // namespace content::menu
