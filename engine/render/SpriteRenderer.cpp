/*
 * Holds a sprite with its colour, flips and size, and on Paint packs them into a SpritePaint,
 * tests its bounds against the view, and passes it to PaintSprite with this renderer's own shape
 * cache.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprites.h"

namespace engine {

SpriteRenderer::SpriteRenderer(const Def& def)
    : color(def.color), flipX(def.flipX), flipY(def.flipY), drawMode(def.drawMode), size(def.size) {
    sortingOrder = def.sortingOrder;
    SetSortingLayerName(def.sortingLayer);
    if (!def.sprite.empty()) SetSprite(def.sprite);
}

void SpriteRenderer::SetSprite(std::string_view name) { sprite_ = name.empty() ? nullptr : Sprites::Get(name); }

void SpriteRenderer::Paint(RenderContext& context) {
    if (!sprite_ || color.a <= 0.0f) return;
    // Needed before the cull as well as the drawing, since SpriteBounds answers in local units.
    context.UseLocalSpace(transform());
    SpritePaint paint;
    paint.tint = color;
    paint.mode = drawMode;
    paint.size = size;
    paint.flipX = flipX;
    paint.flipY = flipY;
    paint.shading = shading();
    if (cullOutsideView && context.OutsideView(SpriteBounds(*sprite_, paint))) return;
    PaintSprite(context.painter, *sprite_, paint, &*shapes_);
}

}  // namespace engine
