#pragma once
// Pointers on the UI: ray casts at a screen point, and the press, click, drag, hover and wheel
// events sent to PointerHandler behaviours. The frame's UI phase feeds it the touches and the
// mouse; tests and the UI driver may feed it directly.
//
// A press goes to the nearest object at or above the top hit that takes OnPointerDown; the click
// to the nearest one that takes OnPointerClick, and only when the release finds that same object
// and no drag began. A drag begins once the pointer is 10 pixels from where it went down and goes
// to the nearest object that takes OnDrag; it cancels the click, so a swipe that starts on a button
// in a scroll view scrolls instead of pressing it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int layer = 0;
    // The order the hit's canvas sorts by, and its place in that canvas's drawing (higher on top).
    int sortingOrder = 0;
    int depth = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;
    // "Canvas/Board/Button": where the hit sits, for messages.
    std::string path;
};

struct PointerSample {
    enum class Phase { Hover, Began, Held, Ended, Canceled };
    int id = 0;
    Vector2 position;
    Phase phase = Phase::Hover;
    // A mouse keeps hovering after its button lifts; a finger leaves.
    bool isMouse = false;
};

enum class UiKey { Backspace, Return, Escape };

class EventSystem {
public:
    static constexpr float kDragThreshold = 10.0f;

    // Every UI element under the point, topmost first. Only enabled raycast-target graphics of
    // active canvases with an enabled GraphicRaycaster are hit, never one under a CanvasGroup that
    // does not block ray casts, nor outside a RectMask2D above it.
    static std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint);
    // Whether the pointer (0: the mouse or the first touch) is over a UI element, as of its last
    // event.
    static bool IsPointerOverGameObject(int pointerId = 0);
    // Whether a touch went down on the UI: such a touch belongs to the UI until it lifts (and in
    // the frame it lifts), so game steering should leave it alone.
    static bool IsPointerClaimed(int pointerId);

    static GameObject* currentSelectedGameObject();
    // Deselects the previous object (an input field ends its edit) and selects this one.
    static void SetSelectedGameObject(GameObject* obj);

    static void Process(const PointerSample& sample);
    static void ProcessScroll(const Vector2& screenPoint, const Vector2& delta);
    // Typed text and editing keys go to the selected object.
    static void ProcessText(std::string_view utf8);
    static void ProcessKey(UiKey key);
    // Forgets every pointer (scene loads).
    static void Reset();
    // The UI phase says so right after placing every canvas, and takes it back after its pointer
    // events. In between, until a listener runs or the selection changes, ray casts skip placing
    // the canvases again: nothing could have moved.
    static void CanvasesPlaced(bool current);
};

}  // namespace engine
