#pragma once
// The menu tutorial's director: on the menu's first frame it picks, from the player's progress,
// the one guided sequence to run, if any, and leads it through its handles (on this object).
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GameMenu_Tutorial_HeroHandle;
class GameMenu_Tutorial_StageHandle;
class GameMenu_Tutorial_DroneHandle;
class GameMenu_Tutorial_EquipmentHandle;
class GameMenu_Tutorial_ProfileHandle;

class GameMenu_Tutorial_Stage : public engine::Behaviour {
public:
    engine::Ref<GameMenu_Tutorial_HeroHandle> heroHandle;
    engine::Ref<GameMenu_Tutorial_StageHandle> stageHandle;
    engine::Ref<GameMenu_Tutorial_DroneHandle> droneHandle;
    engine::Ref<GameMenu_Tutorial_EquipmentHandle> equipmentHandle;
    engine::Ref<GameMenu_Tutorial_ProfileHandle> profileHandle;

    void Awake() override;
    void Start() override;

private:
    engine::Routine IEStage2();
    engine::Routine IEStage3();
    engine::Routine IEBackup();
    engine::Routine IEDrone();
    engine::Routine IEEquipment();
    // Until the boards and popups the menu opened on its own (and any the player opened) are closed.
    static engine::Routine IEFreeWait();
};
