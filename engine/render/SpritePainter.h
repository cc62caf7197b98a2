#pragma once
// Draws a sprite's shape (or texture rectangle) with its outline, in the sprite's local units:
// the pivot at the origin, world units at scale 1.
#include <array>
#include <cstdint>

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

// What PaintSprite built for one renderer's last paint, in the sprite's local units. A later paint
// with the same inputs (sprite, size, flips, colours after shading, and the drawn scale, which sets
// how finely curves are divided) only moves those triangles to the new pose, with the same
// arithmetic, so the pixels are the ones a fresh build would give. Pictures and labels are not
// kept: they are built every time.
class SpriteShapeCache {
public:
    // Off, every paint builds its shapes (the older path, for benches).
    static inline bool enabled = true;

private:
    friend void PaintSprite(Painter&, const Sprite&, const SpritePaint&, SpriteShapeCache*);
    // Compared exactly: a colour a hair apart is a different picture.
    struct Key {
        const Sprite* sprite = nullptr;
        uint32_t generation = 0;
        int mode = 0;  // draw mode, and the flips as bits above it
        // Size, drawn scale, fill, outline and back after shading, and the bar's fill amount.
        std::array<float, 16> values{};
        bool operator==(const Key&) const = default;
    };
    Key key_;
    PainterRecording recording_;
};

// With a cache, shapes whose inputs did not change since its last paint are not built again.
void PaintSprite(Painter& painter, const Sprite& sprite, const SpritePaint& paint, SpriteShapeCache* cache = nullptr);
// Sprites registered again under a known name may change shape: every cache builds anew.
void ForgetSpriteShapes();
// A box, in the same local units, that holds everything PaintSprite draws for this paint:
// the drawn area (mirrored by the flips), a polygon's own points, and the outline's mitred joins.
Rect SpriteBounds(const Sprite& sprite, const SpritePaint& paint);

}  // namespace engine
