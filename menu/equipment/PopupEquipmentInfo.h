#pragma once
// The merge result's name, level cap and effects.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
}
class EquipmentDatabase;
struct EquipmentProperty;

class PopupEquipmentInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> describeText;

    void Setup(const EquipmentDatabase& table, const EquipmentProperty& property);
};
