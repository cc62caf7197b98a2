#pragma once
// Every collider shape in the world, each in the AABB tree of its object's layer.
//
// Box2D's broad phase keeps one tree for all fixtures, so a cast for walls, or a gem looking for
// the hero, walks past the whole crowd and turns it away fixture by fixture. Here a query visits
// only the trees of the layers it asks for.
//
// Trigger shapes live only here. Box2D never sees them, so its contact manager carries the solid
// contacts alone; the world pairs triggers itself from these trees (ContactTracker).
//
// As in Box2D's broad phase, a trigger's candidate pieces are kept from step to step: a piece is
// looked up in the trees again only when its tree box changed (it was inserted, moved out of its
// fattened box, or changed layer), and a candidate stays until the two tree boxes part. A step
// then costs what moved, not the whole crowd.
//
// Pairing reads, for each candidate, only a small record of the piece (its tree box, and a
// circle's centre and radius, kept up by Refresh), so the shapes and bodies of the crowd are
// visited only for the few pairs that are not two circles. The per-piece storage grows by whole
// blocks, so a world that reached a new peak of shapes or candidates once does not allocate again
// for the next few.
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/CoreGeometry.h"
#include "engine/physics/PhysicsLayers.h"

class b2Body;

namespace engine {

class Collider2D;

// A trigger's own copy of one of its shapes, in its body's frame.
struct PieceShape {
    b2Shape::Type type = b2Shape::e_circle;
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;

    void Set(const b2Shape& shape);
    const b2Shape& get() const;
};

class PieceIndex {
public:
    // Kept small: pairing and queries read thousands of these a step. A trigger's own copy of its
    // shape lives apart, in owned_.
    struct Piece {
        Collider2D* collider = nullptr;  // null while the entry is free
        b2Body* body = nullptr;          // whose transform places the shape
        b2Fixture* fixture = nullptr;    // a solid piece's Box2D fixture; null for a trigger
        const b2Shape* shapeOf = nullptr;  // the fixture's shape, or the trigger's copy
        int proxy = -1;
        int layer = 0;
        int triggerSlot = -1;            // in triggers(), for a trigger
        std::uint32_t generation = 0;    // bumped when the entry is freed, so stale candidates drop
        bool moved = false;              // in moved_, waiting for its candidates to be looked up
        b2Vec2 circleCentre{0.0f, 0.0f};  // a circle's centre in its body's frame

        bool trigger() const { return fixture == nullptr; }
        const b2Shape& shape() const { return *shapeOf; }
    };

    PieceIndex();
    ~PieceIndex();
    PieceIndex(const PieceIndex&) = delete;
    PieceIndex& operator=(const PieceIndex&) = delete;

    int AddSolid(Collider2D& collider, b2Fixture& fixture, int layer);
    int AddTrigger(Collider2D& collider, b2Body& body, const b2Shape& shape, int layer);
    void Remove(int piece);
    void SetLayer(int piece, int layer);
    // Re-fits the piece's box to where its body is now; `displacement` is how far it is heading
    // in a step, so a moving shape is not re-inserted every step.
    void Refresh(int piece, const b2Vec2& displacement);

    const Piece& operator[](int piece) const { return pieces_[static_cast<std::size_t>(piece)]; }
    // The trigger pieces, in no particular order.
    const std::vector<int>& triggers() const { return triggers_; }
    // The shape's box where its body is now, without the tree's margin.
    b2AABB TightBox(int piece) const;
    // The piece's box in its tree: its shape's box, fattened by a margin and the way it heads.
    const b2AABB& TreeBox(int piece) const;

    // A piece a trigger may touch: their tree boxes lie within touching distance of each other.
    // A pair of triggers is kept by the lower piece.
    struct Candidate {
        int piece = -1;
        std::uint32_t generation = 0;
    };
    // Looks up the candidates of every piece whose tree box changed since the last call, in the
    // trees of the layers `live` lets it touch.
    void UpdateCandidates(const PhysicsLayerTable& live);
    // Forgets every candidate; the next update looks every trigger up afresh. For a change of the
    // matrix, which decides which trees a piece is looked up in.
    void ResetCandidates();
    bool HasCandidates(int trigger) const { return firstBlock_[static_cast<std::size_t>(trigger)] >= 0; }
    // Calls f(piece) for each candidate of trigger piece `trigger` on one of `layers` whose shape
    // lies within touching distance of the trigger's, first dropping the candidates that were
    // removed or whose tree boxes parted. Unless the trigger's body is dynamic, only pieces on
    // dynamic bodies count. f must not change the index.
    template <class F>
    void ForEachTouching(int trigger, std::uint32_t layers, bool dynamic, F&& f) {
        const Reach& own = reach_[static_cast<std::size_t>(trigger)];
        int& head = firstBlock_[static_cast<std::size_t>(trigger)];
        // Kept candidates are packed toward the front of the chain as it is read.
        int w = head, wPrev = -1, wi = 0;
        for (int b = head; b >= 0;) {
            const int count = blocks_[static_cast<std::size_t>(b)].count;
            const int next = blocks_[static_cast<std::size_t>(b)].next;
            for (int i = 0; i < count; ++i) {
                const Candidate c = blocks_[static_cast<std::size_t>(b)].items[static_cast<std::size_t>(i)];
                const Reach& other = reach_[static_cast<std::size_t>(c.piece)];
                if (other.generation != c.generation || !Near(own.box, other.box)) continue;
                if (wi == CandidateBlock::kSize) {
                    blocks_[static_cast<std::size_t>(w)].count = wi;
                    wPrev = w;
                    w = blocks_[static_cast<std::size_t>(w)].next;
                    wi = 0;
                }
                blocks_[static_cast<std::size_t>(w)].items[static_cast<std::size_t>(wi++)] = c;
                if (!(layers & (1u << other.layer))) continue;
                if (!dynamic && pieces_[static_cast<std::size_t>(c.piece)].body->GetType() != b2_dynamicBody) continue;
                if (Touching(trigger, own, c.piece, other)) f(c.piece);
            }
            b = next;
        }
        if (wi == 0) {
            FreeChain(w);
            if (wPrev >= 0) {
                blocks_[static_cast<std::size_t>(wPrev)].next = -1;
            } else {
                head = -1;
            }
        } else {
            blocks_[static_cast<std::size_t>(w)].count = wi;
            FreeChain(blocks_[static_cast<std::size_t>(w)].next);
            blocks_[static_cast<std::size_t>(w)].next = -1;
        }
    }
    std::size_t candidateCount() const;

    // Calls f(piece) for each piece on the given layers whose tree box overlaps `box`.
    template <class F>
    void Query(std::uint32_t layers, const b2AABB& box, F&& f) const {
        struct Callback {
            const PieceIndex* index;
            const b2DynamicTree* tree;
            F* f;
            bool QueryCallback(int32 proxy) {
                (*f)(PieceOf(*tree, proxy));
                return true;
            }
        };
        for (std::uint32_t m = layers & occupied_; m; m &= m - 1) {
            const b2DynamicTree& tree = *trees_[static_cast<std::size_t>(std::countr_zero(m))];
            Callback cb{this, &tree, &f};
            tree.Query(&cb, box);
        }
    }

    // Ray-casts the trees of the given layers. f(input, piece) returns as b2DynamicTree's ray
    // callbacks do: 0 ends the cast, a positive fraction clips it, anything else goes on. A clip
    // carries over to the next layer's tree.
    template <class F>
    void RayCast(std::uint32_t layers, b2RayCastInput input, F&& f) const {
        struct Callback {
            const b2DynamicTree* tree;
            F* f;
            float* clip;
            bool* stop;
            float RayCastCallback(const b2RayCastInput& in, int32 proxy) {
                const float value = (*f)(in, PieceOf(*tree, proxy));
                if (value == 0.0f) *stop = true;
                if (value > 0.0f) *clip = value;
                return value;
            }
        };
        float clip = input.maxFraction;
        bool stop = false;
        for (std::uint32_t m = layers & occupied_; m && !stop; m &= m - 1) {
            const b2DynamicTree& tree = *trees_[static_cast<std::size_t>(std::countr_zero(m))];
            input.maxFraction = clip;
            Callback cb{&tree, &f, &clip, &stop};
            tree.RayCast(&cb, input);
        }
    }

private:
    // What pairing reads of a piece, by piece.
    struct Reach {
        b2AABB box;                    // its box in its tree
        b2Vec2 centre{0.0f, 0.0f};     // a circle's centre in the world, where its body is now
        float radius = -1.0f;          // a circle's radius; negative for any other shape
        std::uint32_t generation = 0;  // as Piece::generation
        int layer = 0;
    };
    struct CandidateBlock {
        static constexpr int kSize = 7;
        std::array<Candidate, kSize> items;
        int count = 0;
        int next = -1;  // the trigger's next block, or the next free one
    };

    // Boxes within touching distance: the test the pairing makes of a trigger's box.
    static bool Near(const b2AABB& a, const b2AABB& b) {
        b2AABB reach = a;
        reach.lowerBound -= b2Vec2(kTouchDistance, kTouchDistance);
        reach.upperBound += b2Vec2(kTouchDistance, kTouchDistance);
        return b2TestOverlap(reach, b);
    }
    // Whether a piece's tree box may stay as it is for its shape's box now.
    static bool Keeps(const b2AABB& box, const b2AABB& tight, const b2Vec2& displacement);
    // The touch test on the core geometry, for a pair of pieces on two bodies.
    bool Touching(int a, const Reach& ra, int b, const Reach& rb) const {
        if (ra.radius >= 0.0f && rb.radius >= 0.0f) {
            return CircleGap(ra.centre, ra.radius, rb.centre, rb.radius) <= kTouchDistance;
        }
        return ShapesTouch(a, b);
    }
    bool ShapesTouch(int a, int b) const;
    // Brings a piece's record up to where its body is now; gives the shape's box there.
    b2AABB Place(int piece);
    void MarkMoved(int piece);
    void AddCandidate(int owner, int other);
    // Adds a candidate after the block `tail` of the owner's list (-1: the list is empty), which
    // it moves on to the block the candidate went into.
    void Append(int owner, int& tail, int other);
    int TakeBlock();
    void FreeChain(int block);

    static int PieceOf(const b2DynamicTree& tree, int32 proxy) {
        return static_cast<int>(reinterpret_cast<std::intptr_t>(tree.GetUserData(proxy))) - 1;
    }
    int Take();
    void Insert(int piece);
    void Withdraw(int piece);

    std::vector<Piece> pieces_;
    std::vector<Reach> reach_;
    // The triggers' own shapes, each in a slot of its own; shapeOf of every trigger piece is set
    // again when this grows.
    std::vector<PieceShape> owned_;
    std::vector<int> freeOwned_;
    std::vector<int> ownedSlot_;  // by piece, into owned_, for a trigger
    std::vector<int> free_;
    std::vector<int> triggers_;
    std::array<std::unique_ptr<b2DynamicTree>, kLayerCount> trees_;
    std::array<int, kLayerCount> counts_{};
    std::array<int, kLayerCount> triggerCounts_{};
    std::uint32_t occupied_ = 0;         // bit L set while layer L's tree holds a piece
    std::uint32_t triggerLayers_ = 0;    // bit L set while layer L's tree holds a trigger
    // A trigger's candidates are a chain of blocks, by piece the first (-1 for none); freed blocks
    // are chained from freeBlock_.
    std::vector<CandidateBlock> blocks_;
    std::vector<int> firstBlock_;
    int freeBlock_ = -1;
    std::vector<int> moved_;
};

}  // namespace engine
