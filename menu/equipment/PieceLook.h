#pragma once
// How every cell of a piece draws it: the kind's icon, "Lv. {0}" and the rank's picture.
#include "engine/object/Ref.h"

namespace engine {
class Text;
namespace ui {
class Image;
}
}  // namespace engine
class EquipmentDatabase;
class ImageUI;
struct EquipmentProperty;

struct PieceLook {
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::Text> levelText;
    // One sprite per rank, from rank 1.
    engine::Ref<ImageUI> rankUI;

    void Show(const EquipmentDatabase& table, const EquipmentProperty& property) const;
};
