#pragma once
// The tutorial's drone step: the heroes tab, its drone page, the drone's card and its use button.
#include "core/state/GameEnums.h"
#include "menu/tutorial/GameMenu_Tutorial_Base.h"

class GameMenu_Tutorial_DroneHandle : public GameMenu_Tutorial_Base {
public:
    engine::Ref<engine::GameObject> buttonHero;
    engine::Ref<engine::GameObject> buttonTabDrone;
    // The use button of the drone board.
    engine::Ref<engine::GameObject> buttonSelectDrone;

    // Nothing when the drone is in use already.
    engine::Coroutine SelectDrone(DroneID droneID);

private:
    engine::Routine IESelectDrone(DroneID droneID);
};
