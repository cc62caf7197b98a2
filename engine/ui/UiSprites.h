#pragma once
// Sprite look-ups the UI shares: by name from the content's sprite library.
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/SpritePainter.h"

namespace engine::ui {

// Draws a sprite over a rect in the painter's current units, one unit to one sprite pixel: shapes
// are drawn at the rect's size (corners and outlines as authored), textures stretched unless the
// mode slices or tiles them.
void PaintSpriteInRect(Painter& painter, const Sprite& sprite, const Rect& area, const Color& tint,
                       const ShadingInputs& shading, SpriteDrawMode mode = SpriteDrawMode::Simple);

// Width over height of a named sprite; nullopt when the library has no such sprite.
std::optional<float> SpriteAspect(const std::string& name);

}  // namespace engine::ui
