#include "engine/object/RectTransform.h"

#include "engine/object/GameObject.h"

namespace engine {

// RectTransform has no subclasses, so its type record tells one apart at the cost of a pointer
// compare; placement walks every element of every canvas each frame, and a failed
// dynamic_cast on each plain child was a large part of a frame.
RectTransform* RectTransform::Of(Transform* t) {
    return t && &t->type() == &ComponentType::Of<RectTransform>() ? static_cast<RectTransform*>(t) : nullptr;
}

const RectTransform* RectTransform::Of(const Transform* t) {
    return t && &t->type() == &ComponentType::Of<RectTransform>() ? static_cast<const RectTransform*>(t) : nullptr;
}

namespace {

const RectTransform* ParentRect(const Transform& t) { return RectTransform::Of(t.parent()); }

}  // namespace

Rect RectTransform::rect() const { return RectIn(ParentRectOrNone()); }

Rect RectTransform::ParentRectOrNone() const {
    if (const RectTransform* p = ParentRect(*this)) return p->rect();
    return Rect();
}

Rect RectTransform::RectIn(const Rect& parent) const {
    Vector2 size = parent.size() * (anchorMax - anchorMin) + sizeDelta;
    return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    Vector2 lo = parent.min() + parent.size() * anchorMin;
    Vector2 hi = parent.min() + parent.size() * anchorMax;
    // The pivot's point of the anchor box, less the pivot's share of sizeDelta.
    return lo + (hi - lo) * pivot;
}

inline void RectTransform::SyncSelf(const Rect& parent) {
    const Vector2 ref = AnchorReference(parent);
    const Vector3& local = localPosition();
    const Vector2 current(local.x, local.y);
    if (!anchoredWins_ && !current.Exactly(syncedLocal_) && anchoredPosition.Exactly(syncedAnchored_)) {
        anchoredPosition = current - ref;
        syncedLocal_ = current;
    } else {
        const Vector2 want = ref + anchoredPosition;
        if (want.Exactly(current)) {
            syncedLocal_ = current;
        } else {
            SetLocalPosition(Vector3(want.x, want.y, local.z));
            syncedLocal_ = Vector2(localPosition().x, localPosition().y);
        }
    }
    syncedAnchored_ = anchoredPosition;
    anchoredWins_ = false;
    placed_ = true;
}

void RectTransform::SyncPlacement() { SyncPlacementIn(ParentRectOrNone()); }

// The parent's rect is handed down so each element reads it once instead of re-deriving the
// whole chain above it; syncing only moves positions, so no rect changes on the way down.
void RectTransform::SyncPlacementIn(const Rect& parent) {
    SyncSelf(parent);
    const Rect mine = RectIn(parent);
    for (Transform* c : children()) {
        if (RectTransform* r = RectTransform::Of(c)) r->SyncPlacementIn(mine);
    }
}

void RectTransform::SyncActivePlacement() {
    if (gameObject().activeInHierarchy()) SyncActivePlacementIn(ParentRectOrNone());
}

// The frame's walk runs over every active element twice a frame, almost always to find nothing
// to move, so SyncSelf is inlined here and a child's type is told by one compare.
void RectTransform::SyncActivePlacementIn(const Rect& parent) {
    SyncSelf(parent);
    const std::vector<Transform*>& kids = children();
    if (kids.empty()) return;
    const Rect mine = RectIn(parent);
    const ComponentType* rectType = &ComponentType::Of<RectTransform>();
    for (Transform* c : kids) {
        if (&c->type() == rectType && c->gameObject().activeInHierarchy()) {
            static_cast<RectTransform*>(c)->SyncActivePlacementIn(mine);
        }
    }
}

// Activation visits parents before children, so each element reads an up-to-date parent rect.
void RectTransform::OnLiveChanged(bool live) {
    if (live && placed_) SyncSelf(ParentRectOrNone());
}

void RectTransform::SyncPlacementUpward() {
    if (RectTransform* p = RectTransform::Of(parent())) p->SyncPlacementUpward();
    SyncSelf(ParentRectOrNone());
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) {
    SyncPlacementUpward();
    Rect r = rect();
    corners[0] = TransformPoint(Vector3(r.xMin(), r.yMin(), 0.0f));
    corners[1] = TransformPoint(Vector3(r.xMin(), r.yMax(), 0.0f));
    corners[2] = TransformPoint(Vector3(r.xMax(), r.yMax(), 0.0f));
    corners[3] = TransformPoint(Vector3(r.xMax(), r.yMin(), 0.0f));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parentSize;
    if (const RectTransform* p = ParentRect(*this)) parentSize = p->rect().size();
    int a = axis == 0 ? 0 : 1;
    sizeDelta[a] = size - parentSize[a] * (anchorMax[a] - anchorMin[a]);
    RectWritten();
}

void RectTransform::RectWritten() {
    ++rectStamp_;
    hasChanged = true;
    // Setter writes apply at once, so a position read right after one is already right.
    if (RectTransform* p = RectTransform::Of(parent())) p->SyncPlacementUpward();
    SyncPlacement();
}

}  // namespace engine
