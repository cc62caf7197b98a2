#pragma once
// One of the merge board's three places (main piece, material, result): the piece it holds and
// what it shows of it. Pressing the place takes its piece out.
#include <string>

#include "core/tables/equipment/EquipmentProperty.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "menu/equipment/PieceLook.h"

namespace engine {
class GameObject;
}
class BoardEquipmentMerge;
class EquipmentDatabase;

class EquipmentMergePreview : public engine::Behaviour {
public:
    PieceLook look;
    engine::Ref<engine::GameObject> activeObj;
    // The place holds a piece while this is set.
    EquipmentDatabase* database = nullptr;
    std::string id;
    EquipmentProperty property;
    engine::Ref<BoardEquipmentMerge> board;

    void Awake() override;
    // The piece as stored; none empties the place.
    void Setup(EquipmentDatabase* table, const std::string& pieceId);
    // Shows another rank or level than the stored one, as the result does.
    void Setup(const EquipmentProperty& shown);
    void Setup(const EquipmentMergePreview& other) { Setup(other.database, other.id); }
    bool IsMatch(const EquipmentDatabase* table, const std::string& pieceId) const;
    // The same kind, and the piece's stored rank is the rank this place shows.
    bool CanMerge(const EquipmentDatabase* table, const std::string& pieceId) const;
    const EquipmentProperty& GetProperty() const { return property; }
    bool holds() const { return database != nullptr; }
    void Select();
};
