#include "engine/physics/PieceIndex.h"

#include <box2d/b2_body.h>

#include "engine/physics/CoreGeometry.h"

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

int PieceIndex::Take() {
    if (!free_.empty()) {
        const int i = free_.back();
        free_.pop_back();
        return i;
    }
    pieces_.emplace_back();
    owned_.emplace_back();
    candidates_.emplace_back();
    return static_cast<int>(pieces_.size()) - 1;
}

b2AABB PieceIndex::TightBox(int piece) const {
    const Piece& p = pieces_[static_cast<std::size_t>(piece)];
    b2AABB box;
    p.shape().ComputeAABB(&box, p.body->GetTransform(), 0);
    return box;
}

const b2AABB& PieceIndex::TreeBox(int piece) const {
    const Piece& p = pieces_[static_cast<std::size_t>(piece)];
    return trees_[static_cast<std::size_t>(p.layer)]->GetFatAABB(p.proxy);
}

void PieceIndex::Insert(int piece) {
    Piece& p = pieces_[static_cast<std::size_t>(piece)];
    const auto layer = static_cast<std::size_t>(p.layer);
    if (!trees_[layer]) trees_[layer] = std::make_unique<b2DynamicTree>();
    p.proxy = trees_[layer]->CreateProxy(TightBox(piece), reinterpret_cast<void*>(static_cast<std::intptr_t>(piece) + 1));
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
    std::unique_ptr<PieceShape>& own = owned_[static_cast<std::size_t>(i)];
    if (!own) own = std::make_unique<PieceShape>();
    own->Set(shape);
    p.shapeOf = &own->get();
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
    candidates_[static_cast<std::size_t>(piece)].clear();
    if (p.triggerSlot >= 0) {
        const int last = triggers_.back();
        triggers_[static_cast<std::size_t>(p.triggerSlot)] = last;
        pieces_[static_cast<std::size_t>(last)].triggerSlot = p.triggerSlot;
        triggers_.pop_back();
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

void PieceIndex::Refresh(int piece, const b2Vec2& displacement) {
    const Piece& p = pieces_[static_cast<std::size_t>(piece)];
    if (trees_[static_cast<std::size_t>(p.layer)]->MoveProxy(p.proxy, TightBox(piece), displacement)) MarkMoved(piece);
}

bool PieceIndex::Near(const b2AABB& a, const b2AABB& b) {
    b2AABB reach = a;
    reach.lowerBound -= b2Vec2(kTouchDistance, kTouchDistance);
    reach.upperBound += b2Vec2(kTouchDistance, kTouchDistance);
    return b2TestOverlap(reach, b);
}

void PieceIndex::AddCandidate(int owner, int other) {
    std::vector<Candidate>& list = candidates_[static_cast<std::size_t>(owner)];
    const std::uint32_t generation = pieces_[static_cast<std::size_t>(other)].generation;
    for (Candidate& c : list) {
        if (c.piece == other) {
            c.generation = generation;
            return;
        }
    }
    list.push_back({other, generation});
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
        Query(layers, reach, [&](int pi) {
            const Piece& p = pieces_[static_cast<std::size_t>(pi)];
            // Two shapes of one body never pair, and a piece's body is its own for its lifetime.
            if (pi == mi || p.body == body) return;
            if (trigger) {
                if (p.trigger() && pi < mi) {
                    AddCandidate(pi, mi);
                } else {
                    AddCandidate(mi, pi);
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
        candidates_[static_cast<std::size_t>(ti)].clear();
        MarkMoved(ti);
    }
}

std::size_t PieceIndex::candidateCount() const {
    std::size_t n = 0;
    for (const int ti : triggers_) n += candidates_[static_cast<std::size_t>(ti)].size();
    return n;
}

}  // namespace engine
