/*
 * Measures named sprites and paints a sprite over a rect by fitting the painter's transform to it,
 * then restoring it.
 */
#include "engine/ui/UiSprites.h"

#include "engine/render/Sprites.h"

namespace engine::ui {

std::optional<float> SpriteAspect(const std::string& name) {
    const Sprite* s = Sprites::Find(name);
    if (!s) return std::nullopt;
    Vector2 size = s->def().pixelSize;
    // A sprite of no height counts as square, which avoids dividing by zero.
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

void PaintSpriteInRect(Painter& painter, const Sprite& sprite, const Rect& area, const Color& tint,
                       const ShadingInputs& shading, SpriteDrawMode mode) {
    const SpriteDef& def = sprite.def();
    float ppu = def.pixelsPerUnit > 0.0f ? def.pixelsPerUnit : 100.0f;
    const Affine2 base = painter.transform();
    // The sprite's local units are its pixels / ppu, with the pivot at the origin.
    Vector2 pivot(area.x + def.pivot.x * area.width, area.y + def.pivot.y * area.height);
    // Moves the origin to the pivot's place in the rect: x 10, width 200 and pivot 0.5 give 110.
    // Scaling by ppu then makes one sprite unit that many rect units.
    painter.SetTransform(base * Affine2::Translate(pivot.x, pivot.y) * Affine2::Scale(ppu, ppu));
    SpritePaint sp;
    sp.tint = tint;
    sp.shading = shading;
    if (sprite.shape() == SpriteShape::Texture && mode == SpriteDrawMode::Simple) {
        Vector2 natural = sprite.size();
        Vector2 want = area.size() / ppu;
        // Stretches each axis by itself: a natural width of 0.5 in a 100-wide rect at 100 ppu
        // wants 1, so x is scaled by 2.
        painter.SetTransform(painter.transform() * Affine2::Scale(natural.x > 0 ? want.x / natural.x : 1.0f,
                                                                  natural.y > 0 ? want.y / natural.y : 1.0f));
        sp.mode = SpriteDrawMode::Simple;
    } else {
        sp.mode = mode == SpriteDrawMode::Tiled ? SpriteDrawMode::Tiled : SpriteDrawMode::Sliced;
        sp.size = area.size() / ppu;
    }
    PaintSprite(painter, sprite, sp);
    painter.SetTransform(base);
}

}  // namespace engine::ui
