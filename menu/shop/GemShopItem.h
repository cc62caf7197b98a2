#pragma once
// A pack of gems. While the remote flag is on, the first take of each pack pays double and says so
// with a green line and a badge. The pack costs nothing: the shop has no real-money purchases.
#include "core/state/GameEnums.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
}

class GemShopItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> bonusText;
    engine::Ref<engine::GameObject> saleObj;
    GemShopID id = GemShopID::pack1;
    int bonus = 0;
    bool x2ValueEnabled = false;

    bool own() const;
    bool canGetBonus() const { return !own() && x2ValueEnabled; }

    void Start() override;
    void Setup();
    void Claim();
};
