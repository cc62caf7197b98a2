#pragma once
#include "core/state/GameDatas.h"
#include "menu/widgets/CurrencyCounter.h"

class AncientCoin : public CurrencyCounter {
public:
    // The info button: what ancient coins are for, with the share they bring.
    static void ShowInfo();

protected:
    int value() const override { return GameDatas::AncientCoin(); }
    EventID changedEvent() const override { return EventID::AncientCoinChanged; }
};
