/*
 * Moves a content rect behind a view, by dragging, wheel, inertia or a normalized position. Bounds
 * expresses both rects in the view's space, and ClampOffset works out from them the correction
 * that keeps the content over the view. Drag, wheel and inertia all go through MoveContentTo,
 * which applies that correction, while SetNormalized computes a position already within range and
 * writes it directly. LateUpdate measures speed while a drag lasts and spends it once the drag
 * ends.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

namespace {

// Slower than this, inertia stops rather than creeping for ever.
constexpr float kRestSpeed = 1.0f;

}  // namespace

RectTransform* ScrollRect::View() {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

bool ScrollRect::Bounds(Rect& view, Rect& bounds) {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v || !c) return false;
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // The conversion below uses the view's transform, so its chain of parents has to be up to date
    // first.
    v->SyncPlacementUpward();
    Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    // All four corners are used because a rotated content has no fixed lowest or highest one; the
    // result is the upright box around it.
    for (const Vector3& w : corners) {
        Vector2 p(v->InverseTransformPoint(w));
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    view = v->rect();
    bounds = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    return true;
}

// Returns what must be added to the move, zero where it is allowed. With a view of 0 to 100 and
// content of 0 to 300, a move of +20 would open a gap at the low edge and gives -20.
Vector2 ScrollRect::ClampOffset(const Vector2& move) {
    Rect view, b;
    if (!Bounds(view, b)) return Vector2::zero;
    RectTransform* c = content.Get();
    Vector2 offset;
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        float lo = b.min()[a] + move[a];
        float hi = b.max()[a] + move[a];
        // Small content is treated as if it were as long as the view, which leaves one resting
        // place. With a view of 100, content of 60 and pivot 1, the low edge is taken 40 lower, so
        // the content rests against the high edge.
        float extra = view.size()[a] - b.size()[a];
        if (extra > 0.0f) {
            // Content smaller than the view rests where its pivot puts it.
            lo -= extra * c->pivot[a];
            hi += extra * (1.0f - c->pivot[a]);
        }
        if (lo > view.min()[a]) {
            offset[a] = view.min()[a] - lo;
        } else if (hi < view.max()[a]) {
            offset[a] = view.max()[a] - hi;
        }
    }
    return offset;
}

void ScrollRect::MoveContentTo(Vector2 anchored) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) anchored.x = c->anchoredPosition.x;
    if (!vertical) anchored.y = c->anchoredPosition.y;
    Vector2 move = anchored - c->anchoredPosition;
    Vector2 fix = ClampOffset(move);
    Vector2 target = anchored + fix;
    if (!target.Exactly(c->anchoredPosition)) c->SetAnchoredPosition(target);
}

// 0 shows the content's low edge (left or bottom), 1 its high edge. With a view of 0 to 100 and
// content from -50 to 250, 200 is hidden and the result is 0.25. Content that fits gives 0.
float ScrollRect::Normalized(int axis) {
    Rect view, b;
    if (!Bounds(view, b)) return 0.0f;
    float hidden = b.size()[axis] - view.size()[axis];
    if (hidden <= 0.0f) return 0.0f;
    return Mathf::Clamp01((view.min()[axis] - b.min()[axis]) / hidden);
}

void ScrollRect::SetNormalized(int axis, float v) {
    Rect view, b;
    if (!Bounds(view, b) || !std::isfinite(v)) return;
    v = Mathf::Clamp01(v);
    float hidden = b.size()[axis] - view.size()[axis];
    if (hidden <= 0.0f) return;
    // Solves Normalized for the content's low edge: 0.25 of 200 hidden puts it 50 below the
    // view's.
    float delta = (view.min()[axis] - v * hidden) - b.min()[axis];
    RectTransform* c = content.Get();
    Vector2 p = c->anchoredPosition;
    p[axis] += delta;
    c->SetAnchoredPosition(p);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    // The drag branch divides by dt.
    if (dt <= 0.0f) return;
    if (dragging_) {
        if (inertia && havePrevious_) {
            Vector2 now = (c->anchoredPosition - previousPosition_) / dt;
            // Blends towards the latest speed so one jerky frame does not decide the throw. At dt
            // 0.02 a move of 10 units is 500 per second, and a fifth of that enters a velocity
            // that was zero.
            velocity = Vector2::Lerp(velocity, now, dt * 10.0f);
        }
    } else if (inertia && !velocity.Exactly(Vector2::zero)) {
        // decelerationRate is the share of speed left after one second; the power makes the decay
        // independent of frame rate.
        float keep = std::pow(decelerationRate, dt);
        Vector2 p = c->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            velocity[a] *= keep;
            if (std::fabs(velocity[a]) < kRestSpeed) velocity[a] = 0.0f;
            p[a] += velocity[a] * dt;
        }
        // Reaching an edge ends the glide on that axis only; MoveContentTo then does the clamping.
        Vector2 fix = ClampOffset(p - c->anchoredPosition);
        for (int a = 0; a < 2; ++a) {
            if (fix[a] != 0.0f) velocity[a] = 0.0f;
        }
        MoveContentTo(p);
    } else if (!inertia) {
        velocity = Vector2::zero;
    }
    // Recorded outside drags too, so a drag's first sample spans a single frame.
    previousPosition_ = c->anchoredPosition;
    havePrevious_ = true;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = Vector2::zero;
}

// Pressing stops a gliding list at once, before any drag is recognised.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = Vector2::zero; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v || !c) return;
    std::optional<Vector2> local = ui::ScreenToLocal(*v, e.position);
    if (!local) return;
    dragging_ = true;
    pointerStart_ = *local;
    contentStart_ = c->anchoredPosition;
    // Like a finger that grabbed the list where it went down, not where the drag was recognised.
    if (std::optional<Vector2> press = ui::ScreenToLocal(*v, e.pressPosition)) pointerStart_ = *press;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    RectTransform* v = View();
    if (!v) return;
    std::optional<Vector2> local = ui::ScreenToLocal(*v, e.position);
    if (!local) return;
    // Measured from the start of the drag, not from the last event, so after overshooting an edge
    // the pointer must come back the same distance before the content follows.
    MoveContentTo(contentStart_ + (*local - pointerStart_));
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 d = e.scrollDelta;
    d.y = -d.y;
    if (vertical && !horizontal) {
        // A list that scrolls one way takes the stronger of the two wheel directions, so a
        // sideways wheel also moves a vertical list.
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0.0f;
    } else if (horizontal && !vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0.0f;
    }
    e.used = true;
    MoveContentTo(c->anchoredPosition + d * scrollSensitivity);
}

}  // namespace engine
