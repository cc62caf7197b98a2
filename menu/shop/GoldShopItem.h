/*
 * Holds one gold offer's amounts and labels; Claim grants the gold without charging, so purchases
 * go through Buy.
 */
#pragma once
// Gold for gems.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
}

class GoldShopItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> bonusText;
    engine::Ref<engine::Text> priceText;
    int bonus = 0;
    int price = 0;

    void Start() override { Setup(); }
    void Setup();
    void Buy();
    void Claim();
};
