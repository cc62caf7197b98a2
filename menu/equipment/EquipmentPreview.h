#pragma once
// Shows one piece of equipment in a cell: the kind's icon, its level and its rank. The values
// are kept as well as drawn, for cells that have no parts to draw them on.
#include "core/tables/equipment/EquipmentProperty.h"
#include "engine/object/Behaviour.h"
#include "menu/equipment/PieceLook.h"

#include <string>

class EquipmentDatabase;
class EquipmentMergePreview;

class EquipmentPreview : public engine::Behaviour {
public:
    // Sprite name.
    std::string icon;
    std::string levelText;
    // The rank picture's position, rank − 1.
    int rankIndex = 0;
    PieceLook look;

    void Setup(const EquipmentDatabase& table, const EquipmentProperty& property);
    // What a place of the merge board shows; nothing for an empty place.
    void Setup(const EquipmentMergePreview& place);
};
