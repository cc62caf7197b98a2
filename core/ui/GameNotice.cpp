/*
 * Static entry points that put messages and questions in front of the player by opening a named
 * popup and handing it the text. The ready-made notices build on PushNotice and PushConfirm with
 * localized text, so the missing-popup handling sits in those two. The gold and gem shortages pass
 * a shop opener as the OK action, which runs only when the player accepts.
 */
#include "core/ui/GameNotice.h"

#include "core/helpers/TextIcon.h"
#include "core/language/LanguageManager.h"
#include "core/ui/Board_UIs.h"
#include "core/ui/IShopBoard.h"
#include "core/ui/PopupConfirm.h"
#include "core/ui/PopupNotice.h"
#include "core/ui/Popup_UIs.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/text/Format.h"

using language::LanguageManager;

namespace {

// Opens the shop board and gives its section interface, or null without a board host, without the
// board or without the component. In the last case the board is already open and stays so, just
// not moved to a section.
IShopBoard* OpenShop() {
    Board_UIs* boards = Board_UIs::Instance.Get();
    if (!boards) {
        engine::LogWarning("GameNotice: no board host in this scene; the shop is not opened");
        return nullptr;
    }
    engine::GameObject* shop = boards->OpenAndReturnBoard("BoardShop");
    if (!shop) return nullptr;
    auto* sections = shop->GetComponent<IShopBoard>();
    if (!sections) engine::LogWarning("GameNotice: 'BoardShop' has no shop sections to glide to");
    return sections;
}

}  // namespace

void GameNotice::PushNotice(std::string_view text) {
    auto* popup = Popup_UIs::OpenPopup<PopupNotice>("NoticePopup");
    if (!popup) {
        engine::LogWarning("GameNotice: no \"NoticePopup\" in this scene; not shown: {}", text);
        return;
    }
    popup->Show(text);
}

// There is one confirm popup, so a second question asked before the first is answered replaces its
// text and drops its actions. Without the popup neither action runs, so a caller must not count on
// getting an answer.
void GameNotice::PushConfirm(std::string_view text, std::function<void()> callback, std::function<void()> cancel) {
    auto* popup = Popup_UIs::OpenPopup<PopupConfirm>("ConfirmPopup");
    if (!popup) {
        engine::LogWarning("GameNotice: no \"ConfirmPopup\" in this scene; not asked: {}", text);
        return;
    }
    popup->Show(text, std::move(callback), std::move(cancel));
}

void GameNotice::PushNoticeCommingSoon() { PushNotice(LanguageManager::GetText("coming_soon_describe")); }

void GameNotice::PushConfirmWatchAds(std::function<void()> callback) {
    // With a null cancel action, the cancel button just hides the popup.
    PushConfirm(LanguageManager::GetText("notice_confirmWatchAds"), std::move(callback), nullptr);
}

void GameNotice::PushNoticeNotEnoughGold() {
    // The icon constant fills the placeholder in the localized text.
    PushConfirm(engine::Format(LanguageManager::GetText("notice_notEnoughGold"), TextIcon::gold), OpenGoldShop,
                nullptr);
}

void GameNotice::PushNoticeNotEnoughGem() {
    PushConfirm(engine::Format(LanguageManager::GetText("notice_notEnoughGem"), TextIcon::gem), OpenGemShop,
                nullptr);
}

void GameNotice::PushNoticeNotEnoughAncientCoin() {
    PushNotice(engine::Format(LanguageManager::GetText("notice_notEnoughAncientCoin"), TextIcon::ancientCoin));
}

void GameNotice::OpenGemShop() {
    if (IShopBoard* shop = OpenShop()) shop->GotoGem();
}

void GameNotice::OpenGoldShop() {
    if (IShopBoard* shop = OpenShop()) shop->GotoGold();
}
