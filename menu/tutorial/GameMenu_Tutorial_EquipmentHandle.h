#pragma once
// The tutorial's equipment step: the heroes tab, its equipment page, the piece's card and the
// equip button.
#include <string>

#include "menu/tutorial/GameMenu_Tutorial_Base.h"

class EquipmentDatabase;

class GameMenu_Tutorial_EquipmentHandle : public GameMenu_Tutorial_Base {
public:
    engine::Ref<engine::GameObject> buttonHero;
    engine::Ref<engine::GameObject> buttonTabEquipment;
    // The equip button of the equipment board.
    engine::Ref<engine::GameObject> buttonSelectEquipment;

    // Tables are assets and never unload.
    engine::Coroutine SelectEquipment(const EquipmentDatabase& database, const std::string& id);

private:
    engine::Routine IESelectEquipment(const EquipmentDatabase* database, std::string id);
};
