#pragma once
// The base of every 2D collider. A collider joins the physics world while it is live (enabled,
// on an active object, not being destroyed) and leaves it silently otherwise: no Exit hook goes
// to either side, and a fresh Enter comes after it returns.
//
// Its fixtures belong to the nearest Rigidbody2D among its object and ancestors, placed at the
// collider's pose relative to that body; with no body above it, it gets a static body of its own.
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/ShapePiece.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class ContactTracker;

enum class ColliderShape { Circle, Box, Polygon, Edge };

struct ContactFilter2D {
    std::uint32_t layerMask = kAllLayers;
    bool useLayerMask = true;
    bool useTriggers = true;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    // Ends the pairs of the old kind silently; pairs of the new kind enter at the next step.
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(const Vector2& offset);

    // The Rigidbody2D whose fixture this is; null while it has a static body of its own or is
    // out of the world.
    Rigidbody2D* attachedRigidbody() const;
    // World axis-aligned box of the shape as authored (no Box2D skin), at the transform's z.
    Bounds bounds() const;
    virtual ColliderShape shape() const = 0;

    // Colliders this one overlaps (at most 0.01 apart), leaving out itself and colliders on its
    // own body; sorted by id. Clears `out` and returns its size.
    int Overlap(const ContactFilter2D& filter, std::vector<Collider2D*>& out);

    // Creation order: results and callbacks are ordered by it.
    std::uint64_t id() const { return creationIndex(); }

    void WriteState(StateHash& h) const override;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& o) : Component(o), offset_(o.offset_), isTrigger_(o.isTrigger_) {}

    // The shape as pieces in `frame` (the collider's local space mapped into the target space);
    // `scale` is the collider's lossy scale, which sizes circles.
    virtual void EmitPieces(const Affine2D& frame, const Vector2& scale, std::vector<ShapePiece>& out) const = 0;
    // A shape field changed: the fixtures are rebuilt before the next query or step, and pairs
    // that still touch carry on.
    void ShapeChanged();

    void SetBaseFields(const Vector2& offset, bool isTrigger) {
        offset_ = offset;
        isTrigger_ = isTrigger;
    }

    void OnLiveChanged(bool live) override;
    void OnLayerChanged() override;
    void OnTeardown() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    // Box2D-side state; never copied into a template copy.
    struct State {
        PhysicsWorld* world = nullptr;
        std::vector<b2Fixture*> fixtures;  // a solid collider's, in Box2D
        std::vector<int> pieces;           // every shape, in the world's PieceIndex
        b2Body* ownBody = nullptr;         // the static body of a collider with no Rigidbody2D
        Rigidbody2D* body = nullptr;       // the body it is attached to, if any
        Transform* transform = nullptr;    // its object's, set on entering the world
        std::uint32_t session = 0;         // bumped each time it enters the world or changes kind
        std::uint64_t poseStamp = 0;       // transform stamp its fixtures were placed at
        Affine2D builtFrame;               // frame its fixtures were built in
        Vector2 builtScale;
        int index = -1;                    // in the world's collider list; -1 when out of the world
        bool dirty = true;                 // attachment or shape to be rebuilt at the next sync
        bool queued = false;               // waiting in the world's sync list
    };

    bool InWorld() const { return state_->index >= 0; }

    Vector2 offset_;
    bool isTrigger_ = false;
    NotCopied<State> state_;
};

}  // namespace engine
