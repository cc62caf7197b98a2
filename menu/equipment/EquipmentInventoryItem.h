#pragma once
// One piece in the equipment list, with the mark of a worn piece; pressing it opens the piece's
// board.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "menu/equipment/PieceLook.h"

namespace engine {
class GameObject;
}
class EquipmentDatabase;

class EquipmentInventoryItem : public engine::Behaviour {
public:
    PieceLook look;
    engine::Ref<engine::GameObject> selectedObj;
    EquipmentDatabase* database = nullptr;
    std::string id;

    void Start() override;
    void Setup(EquipmentDatabase* table, const std::string& pieceId);
    void Select();
};
