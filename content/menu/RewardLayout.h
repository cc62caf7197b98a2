#pragma once
// The menu's reward boards, each laid out in the 1080x1920 column under the board host: quests,
// the video chain with its box, the daily gift, the offers and the rating request; the shop's
// goods inside the shop board's sections; and the home page's buttons that open them.
#include <string>
#include <vector>

#include "core/rewards/GiftPack.h"

namespace engine {
class GameObject;
}

namespace content::menu {

void BuildQuestBoard(engine::GameObject& boards);
void BuildAdsRewardBoard(engine::GameObject& boards);
void BuildDailyGiftBoard(engine::GameObject& boards);
void BuildOfferBoards(engine::GameObject& boards);
// Fills "BoardShop"'s sections; the board must be built.
void BuildShopGoods(engine::GameObject& boards);
void BuildRewardButtons(engine::GameObject& home);

// What the packs give, in numbers and currency icons ("300 <gold> 20 <gem>").
std::string GiftsCaption(const std::vector<GiftPack>& packs);

}  // namespace content::menu
