#pragma once
// A Transform for UI elements: a rectangle placed by anchors and pivot inside its parent's
// rectangle. The layout math (rect, GetWorldCorners, anchored placement) belongs to the UI module,
// which reads and writes these fields; writes here mark the pose changed like any pose write.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // Bumped by every field setter below, so layout can tell what to rebuild.
    uint64_t rectStamp() const { return rectStamp_; }
    void SetAnchorMin(const Vector2& v) { anchorMin = v; RectWritten(); }
    void SetAnchorMax(const Vector2& v) { anchorMax = v; RectWritten(); }
    void SetPivot(const Vector2& v) { pivot = v; RectWritten(); }
    void SetAnchoredPosition(const Vector2& v) { anchoredPosition = v; RectWritten(); }
    void SetSizeDelta(const Vector2& v) { sizeDelta = v; RectWritten(); }

private:
    void RectWritten() { ++rectStamp_; hasChanged = true; }
    uint64_t rectStamp_ = 0;
};

}  // namespace engine
