#pragma once
// One piece of the equipment offer: the piece, how many, and its effect behind an info button.
#include "core/tables/equipment/EquipmentProperty.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Text;
}
class EquipmentDatabase;
class EquipmentPreview;

class SaleEquipmentPreview : public engine::Behaviour {
public:
    engine::Ref<engine::Text> countText;
    engine::Ref<EquipmentPreview> preview;
    std::string describe;
    // The rank letter over the kind's name, where the cell has a label for it.
    engine::Ref<engine::Text> rankText;

    void Awake() override;
    void Setup(const EquipmentDatabase& table, const EquipmentProperty& property, int count);
    void ShowInfo();
};
