/*
 * Checks a balance, takes the price and runs the purchase. The three currencies differ only in the
 * getter, setter and shortage notice they hand to Pay.
 */
#include "core/ui/GamePurchaser.h"

#include "core/state/GameDatas.h"
#include "core/ui/GameNotice.h"

namespace {

// With a balance of 120, a price of 50 stores 70 and a price of 120 stores 0; a price of 121 only
// shows the notice.
void Pay(int price, const std::function<void()>& callback, int (*balance)(), void (*store)(int),
         void (*shortage)()) {
    const int have = balance();
    if (have < price) {
        shortage();
        return;
    }
    // Stored before the callback, which therefore sees the reduced balance.
    store(have - price);
    if (callback) callback();
}

}  // namespace

void GamePurchaser::UseGold(int price, const std::function<void()>& callback) {
    Pay(price, callback, &GameDatas::Gold, &GameDatas::SetGold, &GameNotice::PushNoticeNotEnoughGold);
}

void GamePurchaser::UseGem(int price, const std::function<void()>& callback) {
    Pay(price, callback, &GameDatas::Gem, &GameDatas::SetGem, &GameNotice::PushNoticeNotEnoughGem);
}

void GamePurchaser::UseAncientCoin(int price, const std::function<void()>& callback) {
    Pay(price, callback, &GameDatas::AncientCoin, &GameDatas::SetAncientCoin,
        &GameNotice::PushNoticeNotEnoughAncientCoin);
}
