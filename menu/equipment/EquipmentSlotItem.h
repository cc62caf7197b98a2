#pragma once
// One of the hero's equipment slots: the piece worn there, if any. Its number is its place among
// its siblings, from 0; any piece fits any slot.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"
#include "engine/object/Ref.h"
#include "menu/equipment/PieceLook.h"

namespace engine {
class GameObject;
}
class EquipmentDatabase;

class EquipmentSlotItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> activeObj;
    PieceLook look;
    bool busy = false;
    EquipmentDatabase* database = nullptr;
    std::string id;

    int slot() const { return transform().GetSiblingIndex(); }
    // None empties the slot.
    void Setup(EquipmentDatabase* table, const std::string& pieceId);
    void Select();
};
