#pragma once
// The tutorial's road into a stage: the map tab, the stage on the map, and Play.
#include "menu/tutorial/GameMenu_Tutorial_Base.h"

class GameMenu_Tutorial_StageHandle : public GameMenu_Tutorial_Base {
public:
    engine::Ref<engine::GameObject> buttonMap;
    // Play on the difficulty board.
    engine::Ref<engine::GameObject> buttonPlay;

    // Ends only with the menu scene: the last hint stays on Play until the stage loads.
    engine::Coroutine PlayStage(int stage);
    engine::Coroutine EnterStage(int stage);

private:
    engine::Routine IEPlayStage(int stage);
    engine::Routine IEEnterStage(int stage);
};
