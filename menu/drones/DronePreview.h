#pragma once
// The selected drone shown elsewhere in the menu, or the default picture and "Spirit" when no
// drone flies beside the hero.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
namespace ui {
class Image;
}
}  // namespace engine

class DronePreview : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> preview;
    engine::Ref<engine::Text> nameText;
    // Sprite name.
    std::string ImageDefault;

    void Start() override;
    void Setup();
};
