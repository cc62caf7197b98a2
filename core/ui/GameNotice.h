#pragma once
// Notices and confirmations shown to the player, through the scene's "NoticePopup" and
// "ConfirmPopup". In a scene without them a notice is logged and nothing else happens.
#include <functional>
#include <string_view>

class GameNotice {
public:
    static void PushNotice(std::string_view text);
    static void PushConfirm(std::string_view text, std::function<void()> callback, std::function<void()> cancel);

    static void PushNoticeCommingSoon();
    // OK runs the callback; there is no cancel action.
    static void PushConfirmWatchAds(std::function<void()> callback);
    // A confirmation whose OK opens the shop at the currency's section.
    static void PushNoticeNotEnoughGold();
    static void PushNoticeNotEnoughGem();
    // A plain notice: the shop does not sell ancient coins.
    static void PushNoticeNotEnoughAncientCoin();

    // "BoardShop", glided to its gem or gold section.
    static void OpenGemShop();
    static void OpenGoldShop();
};
