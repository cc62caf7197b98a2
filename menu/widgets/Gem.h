#pragma once
// The gem counter. It also keeps the developers' gold key: each press of Up adds 1000 gold.
#include "core/state/GameDatas.h"
#include "menu/widgets/CurrencyCounter.h"

class Gem : public CurrencyCounter {
public:
    void Update() override;

protected:
    int value() const override { return GameDatas::Gem(); }
    EventID changedEvent() const override { return EventID::GemChanged; }
};
