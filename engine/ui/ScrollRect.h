#pragma once
// A viewport onto larger content, moved by drags, inertia and the wheel. The content never leaves
// the viewport's edges. Positions are normalised over the hidden part of the content: vertically
// 0 is the bottom and 1 the top; content that fits its viewport reads 0 and cannot be moved.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/PointerHandler.h"
#include "engine/object/Ref.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour, public PointerHandler {
public:
    Ref<RectTransform> content;
    // The visible window; this object's own rect when unset.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // Share of the speed kept after one second.
    float decelerationRate = 0.135f;
    // Canvas units per wheel step.
    float scrollSensitivity = 1.0f;
    // Canvas units per second.
    Vector2 velocity;

    Vector2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(const Vector2& p) {
        SetHorizontalNormalizedPosition(p.x);
        SetVerticalNormalizedPosition(p.y);
    }
    float horizontalNormalizedPosition() { return Normalized(0); }
    float verticalNormalizedPosition() { return Normalized(1); }
    // Clamped to [0, 1].
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
    void StopMovement() { velocity = Vector2::zero; }
    bool isDragging() const { return dragging_; }

    void LateUpdate() override;
    void OnDisable() override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

private:
    RectTransform* View();
    // The view's and the content's rects in the view's local units.
    bool Bounds(Rect& view, Rect& contentBounds);
    // How far the content must move to sit inside the view, given a trial move.
    Vector2 ClampOffset(const Vector2& move);
    void MoveContentTo(Vector2 anchored);
    float Normalized(int axis);
    void SetNormalized(int axis, float v);

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    bool havePrevious_ = false;
};

}  // namespace engine
