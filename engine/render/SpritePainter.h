#pragma once
// Draws a sprite's shape (or texture rectangle) with its outline, in the sprite's local units:
// the pivot at the origin, world units at scale 1.
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

struct SpritePaint {
    Color tint = Color::white;  // the renderer's colour
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    Vector2 size;  // drawn size for Sliced and Tiled; Simple uses the sprite's own
    bool flipX = false;
    bool flipY = false;
    ShadingInputs shading;
};

void PaintSprite(Painter& painter, const Sprite& sprite, const SpritePaint& paint);
// A box, in the same local units, that holds everything PaintSprite draws for this paint:
// the drawn area (mirrored by the flips), a polygon's own points, and the outline's mitred joins.
Rect SpriteBounds(const Sprite& sprite, const SpritePaint& paint);

}  // namespace engine
