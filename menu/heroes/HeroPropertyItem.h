#pragma once
// One skill tree row of the hero board: its icon, its nodes and its upgrade button. The button
// runs the row's action even when it looks unusable; the action itself refuses with a sound.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Text;
class Transform;
namespace ui {
class Image;
}
}  // namespace engine
class ImageUI;

class HeroPropertyItem : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::Text> levelText;
    // Its children are the nodes, in order.
    engine::Ref<engine::Transform> node;
    // Sprite 0 usable, 1 not.
    engine::Ref<ImageUI> buttonUpgrade;
    engine::Ref<engine::GameObject> highlightUpgrade;
    std::function<void()> onUpgrade;
    std::string describe;

    void Setup(const std::string& iconSprite, const std::string& text, int level, int litNodes, bool usable,
               std::function<void()> callback);
    void ShowInfo();
    void Upgrade();
};
