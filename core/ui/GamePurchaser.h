#pragma once
// Paying with in-game currency. A shortage shows the matching notice and never calls back; a
// payment stores the new balance through GameDatas (with its event, and for gems the quest
// counter) and then calls back.
#include <functional>

class GamePurchaser {
public:
    static void UseGold(int price, const std::function<void()>& callback = {});
    static void UseGem(int price, const std::function<void()>& callback = {});
    static void UseAncientCoin(int price, const std::function<void()>& callback = {});
};
