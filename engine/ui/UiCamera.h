#pragma once
// Which camera a root canvas is seen through, as the few numbers the UI needs.
#include "engine/ui/Canvas.h"

namespace engine {
class Camera;
}

namespace engine::ui {

// The camera a root canvas is seen through; null when there is none.
Camera* CameraOf(Canvas& rootCanvas);

// The UI camera's view for a screen-space canvas, the canvas's own camera for a world-space one.
CanvasView ViewOf(Canvas& rootCanvas);

}  // namespace engine::ui
