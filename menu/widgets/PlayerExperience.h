#pragma once
// The player panel of the menu's top bar: level, experience toward the next level, name and flag.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
namespace ui {
class Image;
}
}  // namespace engine
class NationalFlag;

class PlayerExperience : public engine::Behaviour {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> playerNameText;
    // Shown filled by the share of the next level's experience.
    engine::Ref<engine::ui::Image> expBar;
    engine::Ref<NationalFlag> flag;

    void Start() override;
    void Setup();
};
