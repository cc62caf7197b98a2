/*
 * Binds the shared currency counter to the stored gold and its change event.
 */
#pragma once
#include "core/state/GameDatas.h"
#include "menu/widgets/CurrencyCounter.h"

class Gold : public CurrencyCounter {
protected:
    int value() const override { return GameDatas::Gold(); }
    EventID changedEvent() const override { return EventID::GoldChanged; }
};
