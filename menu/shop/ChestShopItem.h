#pragma once
// An equipment chest of the shop, bought for gems one or ten at a time. Every piece it gives is a
// new item of a kind drawn at random, at a rank drawn by the chest's weights, at level 1.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Text;
}

struct BonusChestShop {
    int rank = 1;
    // A weight, not a share: the chest's weights need not add up to 100.
    int percentage = 0;
};

class ChestShopItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> priceTextX1;
    engine::Ref<engine::Text> priceTextX10;
    std::vector<BonusChestShop> bonus;
    int priceX1 = 0;
    int priceX10 = 0;
    // The chest popup shows its second chest.
    bool vip = false;

    void Start() override { Setup(); }

    void BuyX1();
    void BuyX10();
    void Claim(int count);
    int GetRankRandom() const;
    // The rank the weights give a draw r in [0, sum of the weights); 1 when no weight is above 0.
    int RankOf(int draw) const;
    virtual void Setup();
};
