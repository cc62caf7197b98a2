#pragma once
// "BoardRate": asks the player to rate the game on its store page, and asks again only after ten
// days whether the page opened or not.
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"

class BoardRate : public engine::Behaviour, public IBoard {
public:
    static constexpr double kAskAgainDays = 10;

    void OnBegin() override {}
    void OnClose() override {}
    // The rate button.
    void Rate();
};
