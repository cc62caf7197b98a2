/*
 * Paints a skeleton from the draw cue of the animator on the same object: the sprite first, then a
 * dark bar, its filled part and optionally the animation's name. All of it is laid out in local
 * space around the sprite's rectangle, and the tint's alpha fades every part together.
 */
#include "engine/animation/SkeletonRenderer.h"

#include <algorithm>

#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/Sprites.h"

namespace engine {

SkeletonRenderer::SkeletonRenderer(const Def& def) : showAnimationName(def.showAnimationName) {
    // These belong to the base class, so they are set in the body and not in the initialiser list.
    sortingOrder = def.sortingOrder;
    SetSortingLayerName(def.sortingLayer);
}

SkeletonAnimator* SkeletonRenderer::Skeleton() const { return gameObject().GetComponent<SkeletonAnimator>(); }

void SkeletonRenderer::Paint(RenderContext& context) {
    const SkeletonAnimator* skeleton = Skeleton();
    if (!skeleton) return;
    const SkeletonAnimator::DrawCue cue = skeleton->GetDrawCue();
    if (cue.color.a <= 0.0f) return;

    context.UseLocalSpace(transform());
    Sprite* sprite = cue.sprite.empty() ? nullptr : Sprites::Get(cue.sprite);
    // Without a sprite a unit square centred on the origin stands in, so the bar still has a
    // place.
    const Rect body = sprite ? sprite->localRect() : Rect(-0.5f, -0.5f, 1.0f, 1.0f);
    SpritePaint paint;
    paint.tint = cue.color;
    paint.shading = shading();

    // The cue sits just under the figure and spans its width.
    const float width = std::max(body.width, 0.4f);
    // For a body 1 wide with its bottom at -0.5, the bar is 0.06 high and starts at -0.65. A body
    // 0.2 wide gets the minimum 0.4 by 0.04, centred under it.
    const float height = std::max(width * 0.06f, 0.04f);
    const Rect track(body.x + (body.width - width) * 0.5f, body.y - height * 2.5f, width, height);
    // The name's text has no cheap extent, so a figure showing it is always drawn.
    if (cullOutsideView && !showAnimationName) {
        Rect extent = sprite ? SpriteBounds(*sprite, paint) : body;
        // The bar hangs below the sprite, so it must count too, or it would vanish while still in
        // view.
        if (!cue.animation.empty()) {
            extent = Rect::MinMaxRect(std::min(extent.xMin(), track.xMin()), std::min(extent.yMin(), track.yMin()),
                                      std::max(extent.xMax(), track.xMax()), std::max(extent.yMax(), track.yMax()));
        }
        if (context.OutsideView(extent)) return;
    }
    if (sprite) PaintSprite(context.painter, *sprite, paint, &*shapes_);
    if (cue.animation.empty()) return;

    context.painter.FillRect(track, Color(0.0f, 0.0f, 0.0f, 0.45f * cue.color.a));
    Rect done = track;
    done.width = track.width * std::clamp(cue.progress, 0.0f, 1.0f);
    context.painter.FillRect(done, Color(1.0f, 1.0f, 1.0f, 0.85f * cue.color.a));
    if (showAnimationName) {
        context.painter.DrawText(cue.animation, Vector2(track.x + track.width * 0.5f, track.y - height),
                                 height * 4.0f, Color(1.0f, 1.0f, 1.0f, 0.9f * cue.color.a), Vector2(0.5f, 1.0f));
    }
}

}  // namespace engine
