#pragma once
// Sprite look-ups the UI shares: by name from the content's sprite library.
#include <optional>
#include <string>

namespace engine::ui {

// Width over height of a named sprite; nullopt when the library has no such sprite.
std::optional<float> SpriteAspect(const std::string& name);

}  // namespace engine::ui
