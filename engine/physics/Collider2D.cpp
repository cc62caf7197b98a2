/*
 * Connects a collider's own fields to the physics world that simulates it. Setters store the value
 * and then notify the world through state_->world, which is null until the collider has joined
 * one, so fields can be set earlier. Geometry comes from the derived class's EmitPieces, which
 * bounds() calls directly, without needing fixtures.
 */
#include "engine/physics/Collider2D.h"

#include <cfloat>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/StateHash.h"

namespace engine {

Collider2D::~Collider2D() {
    if (state_->world) state_->world->ColliderRemoved(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    // Setting the same value again must not reach the world, or the current contact pairs would be
    // ended for nothing.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (state_->world) state_->world->ColliderKindChanged(*this);
}

void Collider2D::SetOffset(const Vector2& offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        LogWarningOnce("Collider2D.offset", "Collider2D offset on '{}' is not a number; kept the old one",
                       gameObject().Path());
        return;
    }
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    // Set even outside a world, so the shape counts as unbuilt when the collider enters one.
    state_->dirty = true;
    if (state_->world) state_->world->QueueCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return state_->body; }

Bounds Collider2D::bounds() const {
    const Transform& t = transform();
    const Vector3 position = t.position();
    // Read every frame by game code, so the scratch list is kept rather than allocated per call.
    static std::vector<ShapePiece> pieces;
    pieces.clear();
    EmitPieces(PhysicsWorld::WorldFrame(t), Vector2(t.lossyScale()), pieces);
    // Starts inverted so the first point replaces both corners. A circle of radius 0.5 at (3, 0)
    // gives x 2.5 to 3.5.
    b2Vec2 lo(FLT_MAX, FLT_MAX), hi(-FLT_MAX, -FLT_MAX);
    for (const ShapePiece& piece : pieces) {
        for (int i = 0; i < piece.count; ++i) {
            b2Vec2 r(piece.radius, piece.radius);
            lo = b2Min(lo, piece.v[i] - r);
            hi = b2Max(hi, piece.v[i] + r);
        }
    }
    Bounds b;
    // Still inverted means no piece was emitted, so the box is just centred on the transform.
    if (lo.x > hi.x) {
        b.center = position;
        return b;
    }
    b.SetMinMax(Vector3(lo.x, lo.y, position.z), Vector3(hi.x, hi.y, position.z));
    return b;
}

int Collider2D::Overlap(const ContactFilter2D& filter, std::vector<Collider2D*>& out) {
    out.clear();
    // With no current world, `out` stays empty and the result is 0.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->OverlapCollider(*this, filter, out);
    return static_cast<int>(out.size());
}

void Collider2D::WriteState(StateHash& h) const {
    const Bounds b = bounds();
    h.Add(isTrigger_);
    // Membership is hashed separately, since bounds() gives a box even outside the world.
    h.Add(state_->index >= 0);
    h.Add(b.center.x);
    h.Add(b.center.y);
    h.Add(b.extents.x);
    h.Add(b.extents.y);
}

// Uses Get() rather than state_->world, which is still null when a collider first goes live.
void Collider2D::OnLiveChanged(bool live) { PhysicsWorld::Get().ColliderLiveChanged(*this, live); }

void Collider2D::OnLayerChanged() {
    if (state_->world) state_->world->ColliderLayerChanged(*this);
}

void Collider2D::OnTeardown() {
    if (state_->world) state_->world->ColliderRemoved(*this);
}

}  // namespace engine
