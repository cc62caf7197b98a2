#pragma once
// The designer values of the menu's reward boards, one table each under content/tables/menu/:
// the video chain and its box, the two weeks of daily gifts, the shop's goods and the offers.
#include "core/rewards/GiftPack.h"
#include "core/state/GameEnums.h"
#include "core/tables/TableReader.h"
#include "menu/shop/ChestShopItem.h"

#include <string>
#include <vector>

namespace content::menu {

struct GiftPacks {
    std::vector<GiftPack> giftPacks;
    void ReadFields(const TableReader& in) { in.ReadRecords("giftPacks", giftPacks); }
};

// "menu/AdsRewardChain": the steps' gifts in chain order and the box's maxima.
struct AdsRewardChainTable {
    std::vector<GiftPacks> steps;
    int maxGold = 0;
    int maxGem = 0;
    void ReadFields(const TableReader& in);
};

// "menu/DailyGift": one list of seven days per week container.
struct DailyGiftTable {
    std::vector<std::vector<GiftPacks>> weeks;
    void ReadFields(const TableReader& in);
};

struct ChestGoods {
    std::string name;
    std::vector<BonusChestShop> bonus;
    int priceX1 = 0;
    int priceX10 = 0;
    bool vip = false;
    // The chest that opens for free after a video.
    bool normal = false;
    int timeGetAds = 5;
    void ReadFields(const TableReader& in);
};

struct GemGoods {
    GemShopID id = GemShopID::pack1;
    int bonus = 0;
    void ReadFields(const TableReader& in);
};

struct GoldGoods {
    int bonus = 0;
    int price = 0;
    void ReadFields(const TableReader& in);
};

// "menu/ShopGoods".
struct ShopGoodsTable {
    std::vector<ChestGoods> chests;
    std::vector<GemGoods> gems;
    std::vector<GoldGoods> golds;
    void ReadFields(const TableReader& in);
};

struct HeroOffer {
    // The board's name ("BoardSaleHeroMegan") and the hero's table.
    std::string board;
    std::string hero;
    int gemBonus = 0;
    int goldBonus = 0;
    void ReadFields(const TableReader& in);
};

// "menu/Offers".
struct OffersTable {
    std::vector<std::string> drones;
    int droneGemBonus = 0;
    int droneGoldBonus = 0;
    std::vector<HeroOffer> heroes;
    void ReadFields(const TableReader& in);
};

}  // namespace content::menu
