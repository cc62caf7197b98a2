#pragma once
// What a graphic draws with: the painter already mapped to the element's local units, the pixel
// clip its masks leave, and the alpha of the CanvasGroups above it.
#include "engine/math/Rect.h"

namespace engine {

class Camera;
class Painter;

struct UiPaint {
    Painter& painter;
    const Camera& camera;
    // CanvasGroup alpha.
    float alpha = 1.0f;
    // Screen pixels per local unit, for glyph sizes.
    float pixelsPerUnit = 1.0f;
    // The target pixels left to draw in.
    Rect clip;
};

}  // namespace engine
