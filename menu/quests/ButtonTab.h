#pragma once
// A tab button of the quest board: its picture tells the selected tab from the others.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <array>
#include <string>

namespace engine::ui {
class Image;
}

class ButtonTab : public engine::Behaviour {
public:
    // Sprite names: [0] the selected look, [1] the normal one.
    std::array<std::string, 2> sprites;
    engine::Ref<engine::ui::Image> image;

    void Awake() override;
    void Activate(bool selected);
};
