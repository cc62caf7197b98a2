#include "engine/physics/PieceIndex.h"

#include <box2d/b2_body.h>

#include "engine/physics/CoreGeometry.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace engine {

void PieceShape::Set(const b2Shape& shape) {
    type = shape.GetType();
    switch (type) {
        case b2Shape::e_circle: circle = static_cast<const b2CircleShape&>(shape); break;
        case b2Shape::e_polygon: polygon = static_cast<const b2PolygonShape&>(shape); break;
        default: edge = static_cast<const b2EdgeShape&>(shape); break;
    }
}

const b2Shape& PieceShape::get() const {
    switch (type) {
        case b2Shape::e_circle: return circle;
        case b2Shape::e_polygon: return polygon;
        default: return edge;
    }
}

PieceIndex::PieceIndex() = default;
PieceIndex::~PieceIndex() = default;

namespace {

// Room for a few more than `n`: the tables grow by half at a time, so a world at a new peak
// reaches for more memory only every so often, never at each new shape.
std::size_t RoomFor(std::size_t n) { return n < 64 ? 64 : n + n / 2; }

template <class T>
void GrowFor(std::vector<T>& v, std::size_t n) {
    if (v.capacity() < n) v.reserve(RoomFor(n));
}

}  // namespace

int PieceIndex::Take() {
    if (!free_.empty()) {
        const int i = free_.back();
        free_.pop_back();
        return i;
    }
    const std::size_t n = pieces_.size() + 1;
    GrowFor(pieces_, n);
    GrowFor(reach_, n);
    GrowFor(ownedSlot_, n);
    GrowFor(firstBlock_, n);
    // Freed entries and moved pieces never outnumber the entries.
    GrowFor(free_, n);
    GrowFor(moved_, n);
    pieces_.emplace_back();
    reach_.emplace_back();
    ownedSlot_.push_back(-1);
    firstBlock_.push_back(-1);
    return static_cast<int>(pieces_.size()) - 1;
}

b2AABB PieceIndex::TightBox(int piece) const {
    const Piece& p = pieces_[static_cast<std::size_t>(piece)];
    b2AABB box;
    p.shape().ComputeAABB(&box, p.body->GetTransform(), 0);
    return box;
}

const b2AABB& PieceIndex::TreeBox(int piece) const { return reach_[static_cast<std::size_t>(piece)].box; }

b2AABB PieceIndex::Place(int piece) {
    const Piece& p = pieces_[static_cast<std::size_t>(piece)];
    Reach& r = reach_[static_cast<std::size_t>(piece)];
    if (r.radius < 0.0f) return TightBox(piece);
    r.centre = b2Mul(p.body->GetTransform(), p.circleCentre);
    // What b2CircleShape::ComputeAABB gives, to the bit.
    b2AABB box;
    box.lowerBound.Set(r.centre.x - r.radius, r.centre.y - r.radius);
    box.upperBound.Set(r.centre.x + r.radius, r.centre.y + r.radius);
    return box;
}

bool PieceIndex::ShapesTouch(int a, int b) const {
    const Piece& pa = pieces_[static_cast<std::size_t>(a)];
    const Piece& pb = pieces_[static_cast<std::size_t>(b)];
    return CoreOverlap(pa.shape(), 0, pa.body->GetTransform(), pb.shape(), 0, pb.body->GetTransform());
}

void PieceIndex::Insert(int piece) {
    Piece& p = pieces_[static_cast<std::size_t>(piece)];
    const auto layer = static_cast<std::size_t>(p.layer);
    if (!trees_[layer]) trees_[layer] = std::make_unique<b2DynamicTree>();
    p.proxy = trees_[layer]->CreateProxy(TightBox(piece), reinterpret_cast<void*>(static_cast<std::intptr_t>(piece) + 1));
    Reach& r = reach_[static_cast<std::size_t>(piece)];
    r.box = trees_[layer]->GetFatAABB(p.proxy);
    r.layer = p.layer;
    if (p.shapeOf->GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(*p.shapeOf);
        p.circleCentre = circle.m_p;
        r.radius = circle.m_radius;
    } else {
        r.radius = -1.0f;
    }
    Place(piece);
    ++counts_[layer];
    occupied_ |= 1u << layer;
    if (p.trigger() && ++triggerCounts_[layer] == 1) triggerLayers_ |= 1u << layer;
    MarkMoved(piece);
}

void PieceIndex::Withdraw(int piece) {
    Piece& p = pieces_[static_cast<std::size_t>(piece)];
    const auto layer = static_cast<std::size_t>(p.layer);
    trees_[layer]->DestroyProxy(p.proxy);
    p.proxy = -1;
    if (--counts_[layer] == 0) occupied_ &= ~(1u << layer);
    if (p.trigger() && --triggerCounts_[layer] == 0) triggerLayers_ &= ~(1u << layer);
}

void PieceIndex::MarkMoved(int piece) {
    Piece& p = pieces_[static_cast<std::size_t>(piece)];
    if (p.moved) return;
    p.moved = true;
    moved_.push_back(piece);
}

int PieceIndex::AddSolid(Collider2D& collider, b2Fixture& fixture, int layer) {
    const int i = Take();
    Piece& p = pieces_[static_cast<std::size_t>(i)];
    p.collider = &collider;
    p.body = fixture.GetBody();
    p.fixture = &fixture;
    p.shapeOf = fixture.GetShape();
    p.layer = IsValidLayer(layer) ? layer : 0;
    p.triggerSlot = -1;
    Insert(i);
    return i;
}

int PieceIndex::AddTrigger(Collider2D& collider, b2Body& body, const b2Shape& shape, int layer) {
    const int i = Take();
    Piece& p = pieces_[static_cast<std::size_t>(i)];
    p.collider = &collider;
    p.body = &body;
    p.fixture = nullptr;
    int slot;
    if (!freeOwned_.empty()) {
        slot = freeOwned_.back();
        freeOwned_.pop_back();
    } else {
        slot = static_cast<int>(owned_.size());
        if (owned_.capacity() == owned_.size()) {
            owned_.reserve(RoomFor(owned_.size() + 1));
            GrowFor(freeOwned_, owned_.capacity());
            GrowFor(triggers_, owned_.capacity());
            // The copies moved: every trigger's shape is pointed at its new place.
            for (const int ti : triggers_) {
                const auto at = static_cast<std::size_t>(ownedSlot_[static_cast<std::size_t>(ti)]);
                pieces_[static_cast<std::size_t>(ti)].shapeOf = &owned_.data()[at].get();
            }
        }
        owned_.emplace_back();
    }
    ownedSlot_[static_cast<std::size_t>(i)] = slot;
    PieceShape& own = owned_[static_cast<std::size_t>(slot)];
    own.Set(shape);
    p.shapeOf = &own.get();
    p.layer = IsValidLayer(layer) ? layer : 0;
    p.triggerSlot = static_cast<int>(triggers_.size());
    triggers_.push_back(i);
    Insert(i);
    return i;
}

void PieceIndex::Remove(int piece) {
    Piece& p = pieces_[static_cast<std::size_t>(piece)];
    Withdraw(piece);
    ++p.generation;
    reach_[static_cast<std::size_t>(piece)].generation = p.generation;
    int& head = firstBlock_[static_cast<std::size_t>(piece)];
    FreeChain(head);
    head = -1;
    if (p.triggerSlot >= 0) {
        const int last = triggers_.back();
        triggers_[static_cast<std::size_t>(p.triggerSlot)] = last;
        pieces_[static_cast<std::size_t>(last)].triggerSlot = p.triggerSlot;
        triggers_.pop_back();
        int& slot = ownedSlot_[static_cast<std::size_t>(piece)];
        freeOwned_.push_back(slot);
        slot = -1;
    }
    p.collider = nullptr;
    p.body = nullptr;
    p.fixture = nullptr;
    p.shapeOf = nullptr;
    p.triggerSlot = -1;
    free_.push_back(piece);
}

void PieceIndex::SetLayer(int piece, int layer) {
    Piece& p = pieces_[static_cast<std::size_t>(piece)];
    if (!IsValidLayer(layer)) layer = 0;
    if (p.layer == layer) return;
    Withdraw(piece);
    p.layer = layer;
    Insert(piece);
}

namespace {

// Added to the way a re-fitted box heads, on top of the steps of heading Box2D's tree stretches it
// by: a slow enemy's box, which held it for only a few steps, holds it for about twice as many,
// and a fast shot's grows by a fraction. Within the room Keeps leaves, so a fresh box is kept.
constexpr float kLead = 0.05f;

}  // namespace

void PieceIndex::Refresh(int piece, const b2Vec2& displacement) {
    const Piece& p = pieces_[static_cast<std::size_t>(piece)];
    const b2AABB tight = Place(piece);
    Reach& r = reach_[static_cast<std::size_t>(piece)];
    if (!PhysicsWorld::legacyPaths && Keeps(r.box, tight, displacement)) return;
    b2DynamicTree& tree = *trees_[static_cast<std::size_t>(p.layer)];
    b2Vec2 heading = displacement;
    if (!PhysicsWorld::legacyPaths) {
        const float length = displacement.Length();
        if (length > 0.0f) heading += (kLead / length) * displacement;
    }
    if (tree.MoveProxy(p.proxy, tight, heading)) {
        r.box = tree.GetFatAABB(p.proxy);
        MarkMoved(piece);
    }
}

// Box2D re-inserts a proxy whose box holds its shape with more than four margins to spare beyond
// the box it would be given now, so that a shape come to rest gets a tight box again. Measured
// that way, a shot's box, stretched four steps ahead, trails it by too much after two, and every
// shot is re-inserted and looked up again at every other step. Here the room to spare also takes
// the way the shape heads, on either side: a steady shape keeps its box until it leaves it, and
// one that slowed down still gets a tighter box within a few margins of its heading. A box that
// Box2D would keep is always kept here too, so the tree's own test never undoes this one.
bool PieceIndex::Keeps(const b2AABB& box, const b2AABB& tight, const b2Vec2& displacement) {
    if (!box.Contains(tight)) return false;
    const float sx = 5.0f * b2_aabbExtension + b2_aabbMultiplier * std::fabs(displacement.x);
    const float sy = 5.0f * b2_aabbExtension + b2_aabbMultiplier * std::fabs(displacement.y);
    return tight.lowerBound.x - box.lowerBound.x <= sx && box.upperBound.x - tight.upperBound.x <= sx &&
           tight.lowerBound.y - box.lowerBound.y <= sy && box.upperBound.y - tight.upperBound.y <= sy;
}

int PieceIndex::TakeBlock() {
    if (freeBlock_ >= 0) {
        const int b = freeBlock_;
        freeBlock_ = blocks_[static_cast<std::size_t>(b)].next;
        blocks_[static_cast<std::size_t>(b)].count = 0;
        blocks_[static_cast<std::size_t>(b)].next = -1;
        return b;
    }
    GrowFor(blocks_, blocks_.size() + 1);
    blocks_.emplace_back();
    return static_cast<int>(blocks_.size()) - 1;
}

void PieceIndex::FreeChain(int block) {
    while (block >= 0) {
        CandidateBlock& b = blocks_[static_cast<std::size_t>(block)];
        const int next = b.next;
        b.count = 0;
        b.next = freeBlock_;
        freeBlock_ = block;
        block = next;
    }
}

void PieceIndex::Append(int owner, int& tail, int other) {
    if (tail < 0 || blocks_[static_cast<std::size_t>(tail)].count == CandidateBlock::kSize) {
        const int b = TakeBlock();  // may move the blocks
        if (tail < 0) {
            firstBlock_[static_cast<std::size_t>(owner)] = b;
        } else {
            blocks_[static_cast<std::size_t>(tail)].next = b;
        }
        tail = b;
    }
    CandidateBlock& block = blocks_[static_cast<std::size_t>(tail)];
    block.items[static_cast<std::size_t>(block.count++)] = {other, reach_[static_cast<std::size_t>(other)].generation};
}

void PieceIndex::AddCandidate(int owner, int other) {
    const std::uint32_t generation = reach_[static_cast<std::size_t>(other)].generation;
    int last = -1;
    for (int b = firstBlock_[static_cast<std::size_t>(owner)]; b >= 0; b = blocks_[static_cast<std::size_t>(b)].next) {
        CandidateBlock& block = blocks_[static_cast<std::size_t>(b)];
        for (int i = 0; i < block.count; ++i) {
            Candidate& c = block.items[static_cast<std::size_t>(i)];
            if (c.piece == other) {
                c.generation = generation;
                return;
            }
        }
        last = b;
    }
    Append(owner, last, other);
}

void PieceIndex::UpdateCandidates(const PhysicsLayerTable& live) {
    for (std::size_t k = 0; k < moved_.size(); ++k) {
        const int mi = moved_[k];
        Piece& m = pieces_[static_cast<std::size_t>(mi)];
        m.moved = false;
        if (!m.collider) continue;  // removed since
        // A trigger looks for everything it may touch; any other piece only for triggers, as the
        // solid pairs are Box2D's.
        std::uint32_t layers = live.CollisionMask(m.layer);
        if (!m.trigger()) layers &= triggerLayers_;
        if (!layers) continue;
        b2AABB reach = TreeBox(mi);
        reach.lowerBound -= b2Vec2(kTouchDistance, kTouchDistance);
        reach.upperBound += b2Vec2(kTouchDistance, kTouchDistance);
        const bool trigger = m.trigger();
        const b2Body* body = m.body;
        // A trigger's lookup finds every candidate it keeps itself, so its list is made afresh
        // from it, with no search for the ones it already had.
        int tail = -1;
        if (trigger) {
            int& head = firstBlock_[static_cast<std::size_t>(mi)];
            FreeChain(head);
            head = -1;
        }
        Query(layers, reach, [&](int pi) {
            const Piece& p = pieces_[static_cast<std::size_t>(pi)];
            // Two shapes of one body never pair, and a piece's body is its own for its lifetime.
            if (pi == mi || p.body == body) return;
            if (trigger) {
                if (p.trigger() && pi < mi) {
                    AddCandidate(pi, mi);
                } else {
                    Append(mi, tail, pi);
                }
            } else if (p.trigger()) {
                AddCandidate(pi, mi);
            }
        });
    }
    moved_.clear();
}

void PieceIndex::ResetCandidates() {
    for (const int ti : triggers_) {
        int& head = firstBlock_[static_cast<std::size_t>(ti)];
        FreeChain(head);
        head = -1;
        MarkMoved(ti);
    }
}

std::size_t PieceIndex::candidateCount() const {
    std::size_t n = 0;
    for (const int ti : triggers_) {
        for (int b = firstBlock_[static_cast<std::size_t>(ti)]; b >= 0; b = blocks_[static_cast<std::size_t>(b)].next) {
            n += static_cast<std::size_t>(blocks_[static_cast<std::size_t>(b)].count);
        }
    }
    return n;
}

}  // namespace engine
