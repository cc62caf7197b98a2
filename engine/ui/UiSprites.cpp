#include "engine/ui/UiSprites.h"

namespace engine::ui {

std::optional<float> SpriteAspect(const std::string& name) {
    (void)name;
    return std::nullopt;
}

}  // namespace engine::ui
