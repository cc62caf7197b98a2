#pragma once
// The picture shown after a merge: the two pieces that went in and the one that came out.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
}
class EquipmentMergePreview;
class EquipmentPreview;

class PopupMerge : public engine::Behaviour {
public:
    engine::Ref<EquipmentPreview> main;
    engine::Ref<EquipmentPreview> material;
    engine::Ref<EquipmentPreview> result;
    engine::Ref<engine::Text> describeText;

    void Setup(const EquipmentMergePreview& mainPlace, const EquipmentMergePreview& materialPlace,
               const EquipmentMergePreview& resultPlace);
};
