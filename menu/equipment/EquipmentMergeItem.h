#pragma once
// One piece in the merge board's list. Once a main piece is chosen, pieces of another kind or
// rank are locked; the top rank takes no part in merging.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "menu/equipment/PieceLook.h"

namespace engine {
class GameObject;
}
class EquipmentDatabase;

class EquipmentMergeItem : public engine::Behaviour {
public:
    PieceLook look;
    engine::Ref<engine::GameObject> selectObj;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> maxObj;
    EquipmentDatabase* database = nullptr;
    std::string id;

    void Start() override;
    void Setup(EquipmentDatabase* table, const std::string& pieceId);
    void Select();
    bool usable() const;
};
