#include "engine/ui/UiSprites.h"

#include "engine/render/Sprites.h"

namespace engine::ui {

std::optional<float> SpriteAspect(const std::string& name) {
    const Sprite* s = Sprites::Find(name);
    if (!s) return std::nullopt;
    Vector2 size = s->def().pixelSize;
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

}  // namespace engine::ui
