#pragma once
// A Transform for UI elements: a rectangle placed by anchors and pivot inside its parent's
// rectangle. The layout math (rect, GetWorldCorners, anchored placement) belongs to the UI module,
// which reads and writes these fields; writes here mark the pose changed like any pose write.
//
// The local position follows from the anchored fields: the anchors mark a box in the parent's
// rect, the pivot picks a point of it, and anchoredPosition offsets from there. Code that moves a
// UI element through its plain pose (a tween, SetPosition, a reparent that keeps the world pose)
// is heard at the next SyncPlacement, which then re-derives anchoredPosition instead.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    // The transform as a RectTransform, or null: a compare of type records, since the UI asks
    // this of every element several times a frame and a failed dynamic_cast is slow.
    static RectTransform* Of(Transform* t);
    static const RectTransform* Of(const Transform* t);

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
    void SetAnchoredPosition(const Vector2& v) { anchoredPosition = v; anchoredWins_ = true; RectWritten(); }
    void SetSizeDelta(const Vector2& v) { sizeDelta = v; RectWritten(); }

    // In local units, the pivot at the origin.
    Rect rect() const;
    // World corners: bottom-left, top-left, top-right, bottom-right. Brings the placement of this
    // element and its ancestors up to date first.
    void GetWorldCorners(Vector3 (&corners)[4]);
    // Sets the size along one axis (0 = x, 1 = y) whatever the anchors span.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Agrees the local position with the anchored fields (see the top of this file) for this
    // element, then for its RectTransform descendants. Parents first: a child's anchors read its
    // parent's rect.
    void SyncPlacement();
    // The same for the chain from the top RectTransform ancestor down to this one, children not.
    void SyncPlacementUpward();
    // SyncPlacement for the active elements only: the frame's placement. An inactive element is
    // placed when it becomes active again (and by every setter write above it, as before), so
    // hidden boards cost nothing a frame.
    void SyncActivePlacement();

protected:
    void OnLiveChanged(bool live) override;

private:
    void RectWritten();
    void SyncSelf(const Rect& parent);
    void SyncPlacementIn(const Rect& parent);
    void SyncActivePlacementIn(const Rect& parent);
    Rect ParentRectOrNone() const;
    Rect RectIn(const Rect& parent) const;
    Vector2 AnchorReference(const Rect& parent) const;

    uint64_t rectStamp_ = 0;
    // What the last sync left, to tell a pose write from an anchored-field write.
    Vector2 syncedLocal_;
    Vector2 syncedAnchored_;
    bool anchoredWins_ = false;
    // Whether a sync has run; a new element is first placed by the frame's walk, not while it is
    // still being built.
    bool placed_ = false;
};

}  // namespace engine
