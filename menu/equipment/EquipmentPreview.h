#pragma once
// Shows one piece of equipment in a cell: the kind's icon, its level and its rank. Until the menu
// draws it, the preview keeps what it shows.
#include "core/tables/equipment/EquipmentProperty.h"
#include "engine/object/Behaviour.h"

#include <string>

class EquipmentDatabase;

class EquipmentPreview : public engine::Behaviour {
public:
    // Sprite name.
    std::string icon;
    std::string levelText;
    // The rank picture's position, rank − 1.
    int rankIndex = 0;

    void Setup(const EquipmentDatabase& table, const EquipmentProperty& property);
};
