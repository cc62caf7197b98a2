#include "engine/physics/PieceIndex.h"

#include <box2d/b2_body.h>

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
    return static_cast<int>(pieces_.size()) - 1;
}

b2AABB PieceIndex::TightBox(int piece) const {
    const Piece& p = pieces_[static_cast<std::size_t>(piece)];
    b2AABB box;
    p.shape().ComputeAABB(&box, p.body->GetTransform(), 0);
    return box;
}

void PieceIndex::Insert(int piece) {
    Piece& p = pieces_[static_cast<std::size_t>(piece)];
    const auto layer = static_cast<std::size_t>(p.layer);
    if (!trees_[layer]) trees_[layer] = std::make_unique<b2DynamicTree>();
    p.proxy = trees_[layer]->CreateProxy(TightBox(piece), reinterpret_cast<void*>(static_cast<std::intptr_t>(piece) + 1));
    ++counts_[layer];
    occupied_ |= 1u << layer;
}

void PieceIndex::Withdraw(int piece) {
    Piece& p = pieces_[static_cast<std::size_t>(piece)];
    const auto layer = static_cast<std::size_t>(p.layer);
    trees_[layer]->DestroyProxy(p.proxy);
    p.proxy = -1;
    if (--counts_[layer] == 0) occupied_ &= ~(1u << layer);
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
    trees_[static_cast<std::size_t>(p.layer)]->MoveProxy(p.proxy, TightBox(piece), displacement);
}

}  // namespace engine
