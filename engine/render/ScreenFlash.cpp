/*
 * Fills the camera's pixel rectangle with one shaded colour.
 */
#include "engine/render/ScreenFlash.h"

#include "engine/render/Camera.h"

namespace engine {

ScreenFlash::ScreenFlash(const Def& def) : color(def.color) {
    sortingOrder = def.sortingOrder;
    SetSortingLayerName(def.sortingLayer);
}

float ScreenFlash::DepthFrom(const Camera& camera) const { return camera.nearClipPlane; }

void ScreenFlash::Paint(RenderContext& context) {
    Color c = shading().Shade(color);
    // Tested after shading, so a fully clear result returns before the context is switched to
    // screen space.
    if (c.a <= 0.0f) return;
    context.UseScreenSpace();
    context.painter.FillRect(context.camera.pixelRect(), c);
}

}  // namespace engine
