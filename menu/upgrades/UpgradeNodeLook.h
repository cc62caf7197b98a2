#pragma once
// What a node of the upgrade tree shows, general and special alike: its icon, the value it gives
// at its row's level, and its state as a bought mark, a next-to-buy mark and a shade of grey.
#include <vector>

#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Text;
namespace ui {
class Image;
}
}  // namespace engine
class GeneralUpgradeDatabase;
class ImageMaterial;

// Node states of the tree.
namespace upgradestate {
inline constexpr int bought = -1;
inline constexpr int next = 0;
inline constexpr int locked = 1;
}  // namespace upgradestate

struct UpgradeNodeLook {
    engine::Ref<engine::GameObject> ownObj;
    engine::Ref<engine::GameObject> highLightObj;
    std::vector<engine::Ref<ImageMaterial>> icons;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::Text> shortDescribeText;

    void Show(const GeneralUpgradeDatabase& table, int level, int state) const;
    // The grey of each state: bought 0, next 0.8, locked 1.
    static float GreyOf(int state);
};
