#pragma once
// Shows a sprite on an interface image at the sprite's own size.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
}

class ImageSprite : public engine::Behaviour {
public:
    // The object's own image when empty.
    engine::Ref<engine::ui::Image> image;

    void Setup(const engine::Sprite* sprite);
};
