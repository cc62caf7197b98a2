#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_common.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/CoreGeometry.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530718f;

bool Finite(float x, float y) { return std::isfinite(x) && std::isfinite(y); }

// The collider's local frame seen from a body at (p, angle): R^T (M x + t - p).
Affine2D RelativeFrame(const b2Vec2& p, float angle, const Affine2D& world) {
    const float c = std::cos(angle), s = std::sin(angle);
    Affine2D r;
    r.a = c * world.a + s * world.b;
    r.b = -s * world.a + c * world.b;
    r.c = c * world.c + s * world.d;
    r.d = -s * world.c + c * world.d;
    const float dx = world.tx - p.x, dy = world.ty - p.y;
    r.tx = c * dx + s * dy;
    r.ty = -s * dx + c * dy;
    return r;
}

// Frames within float noise of each other place the fixtures alike; rebuilding for less would
// throw away Box2D's warm-started contacts for nothing.
bool SameFrame(const Affine2D& x, const Affine2D& y) {
    const float span = 1.0f + std::max({std::fabs(x.tx), std::fabs(x.ty), std::fabs(y.tx), std::fabs(y.ty)});
    return x.Near(y, 1e-5f * span);
}

// Colliders and bodies told apart by their type record. The pose watcher runs on every write to
// a watched transform, and a dynamic_cast per component there was a large share of moving a
// crowd. Every collider type and Rigidbody2D are final, so the record names the exact type.
struct PhysicsTypes {
    const ComponentType* body = &ComponentType::Of<Rigidbody2D>();
    std::array<const ComponentType*, 4> colliders{&ComponentType::Of<CircleCollider2D>(), &ComponentType::Of<BoxCollider2D>(),
                                                  &ComponentType::Of<PolygonCollider2D>(), &ComponentType::Of<EdgeCollider2D>()};
};

const PhysicsTypes& Types() {
    static const PhysicsTypes types;
    return types;
}

Collider2D* AsCollider(Component& c) {
    if (PhysicsWorld::legacyPaths) return dynamic_cast<Collider2D*>(&c);
    if (c.isBehaviour()) return nullptr;
    const ComponentType* type = &c.type();
    for (const ComponentType* t : Types().colliders) {
        if (t == type) return static_cast<Collider2D*>(&c);
    }
    return nullptr;
}

Rigidbody2D* AsBody(Component& c) {
    if (PhysicsWorld::legacyPaths) return dynamic_cast<Rigidbody2D*>(&c);
    return !c.isBehaviour() && &c.type() == Types().body ? static_cast<Rigidbody2D*>(&c) : nullptr;
}

// The way a shape moved by a pose write is taken as the way it is heading: a bullet or a pulled
// gem placed anew every frame then keeps its box in the layer tree for several frames instead of
// being re-inserted at each write.
b2Vec2 Heading(const b2Vec2& move) { return PhysicsWorld::legacyPaths ? b2Vec2(0.0f, 0.0f) : move; }

void SortById(std::vector<Collider2D*>& out) {
    std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) { return a->id() < b->id(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace

// ---- module ----

PhysicsWorld::PhysicsWorld() : world_(b2Vec2(0.0f, 0.0f)), idle_(b2Vec2(0.0f, 0.0f)), filter_(*this) {
    world_.SetAllowSleeping(false);
    world_.SetContactFilter(&filter_);
    SetLayerTable(ContentLayerTable());
    previousWatching_ = watching_;
    watching_ = this;
    Transform::SetPoseWatcher(&PhysicsWorld::PoseWritten);
}

PhysicsWorld::~PhysicsWorld() {
    // Objects are torn down before modules; anything still registered only loses its pointers
    // into the world that is about to go.
    for (const ColliderSlot& slot : slots_) *slot.collider->state_ = Collider2D::State{};
    for (Rigidbody2D* rb : bodies_) *rb->state_ = Rigidbody2D::State{};
    for (const WatchRecord& record : watches_) {
        if (record.transform) record.transform->SetPoseWatch(0);
    }
    if (watching_ == this) watching_ = previousWatching_;
}

const PhysicsLayerTable& PhysicsWorld::ContentLayerTable() {
    if (Resources::Contains<PhysicsLayerTable>(kLayerTableName)) return *Resources::Load<PhysicsLayerTable>(kLayerTableName);
    // Read once per process and kept as a resource, so every later world (and content code
    // that wants the names) finds it by name.
    PhysicsLayerTable table;
    if (std::optional<std::string> text = Resources::ReadContentFile(kLayerTableFile)) {
        if (auto parsed = PhysicsLayerTable::FromJson(*text, kLayerTableFile)) {
            table = *parsed;
        } else {
            LogError("physics layers: '{}' unusable; only the 'Default' layer exists", kLayerTableFile);
        }
    } else {
        LogError("physics layers: no '{}'; only the 'Default' layer exists", kLayerTableFile);
    }
    return Resources::Add<PhysicsLayerTable>(kLayerTableName, std::move(table));
}

// ---- sync lists ----

void PhysicsWorld::PoseWritten(Transform& t) {
    PhysicsWorld* world = watching_;
    // The write-back's own transform already has its body's pose; what moves with it below (a
    // collider or body on a child) must still follow.
    if (!world || &t == world->writingBackOf_) return;
    if (legacyPaths) {
        const GameObject& o = t.gameObject();
        for (int i = 0; i < o.componentCount(); ++i) {
            Component& c = o.GetComponentAt(i);
            if (auto* collider = AsCollider(c)) {
                if (collider->state_->world == world) world->QueueCollider(*collider);
            } else if (auto* rb = AsBody(c)) {
                if (rb->state_->world == world) world->QueueBody(*rb);
            }
        }
        return;
    }
    // A transform watched by an older world (its record is not here) is that world's business.
    const WatchRecord* record = world->RecordOf(t);
    if (!record) return;
    for (const WatchedPart& part : record->parts) {
        if (part.collider) {
            world->QueueCollider(*part.collider);
        } else {
            world->QueueBody(*part.body);
        }
    }
}

void PhysicsWorld::QueueCollider(Collider2D& c) {
    Collider2D::State& st = *c.state_;
    if (st.queued || !c.InWorld()) return;
    st.queued = true;
    pendingColliders_.push_back(c.handle());
}

void PhysicsWorld::QueueBody(Rigidbody2D& rb) {
    Rigidbody2D::State& st = *rb.state_;
    if (st.queued || st.index < 0) return;
    st.queued = true;
    pendingBodies_.push_back(rb.handle());
}

void PhysicsWorld::MarkMassDirty(Rigidbody2D& rb) {
    Rigidbody2D::State& st = *rb.state_;
    if (st.massDirty) return;
    st.massDirty = true;
    pendingMass_.push_back(rb.handle());
}

void PhysicsWorld::Watch(Transform& t, Collider2D* collider, Rigidbody2D* body) {
    WatchRecord* record = RecordOf(t);
    if (!record) {
        std::uint32_t n;
        if (!freeWatches_.empty()) {
            n = freeWatches_.back();
            freeWatches_.pop_back();
        } else {
            watches_.emplace_back();
            n = static_cast<std::uint32_t>(watches_.size());
        }
        record = &watches_[n - 1];
        record->transform = &t;
        record->parts.clear();
        t.SetPoseWatch(n);
    }
    const Component* part = collider ? static_cast<const Component*>(collider) : body;
    const GameObject& o = t.gameObject();
    auto order = [&o](const Component* c) {
        for (int i = 0; i < o.componentCount(); ++i) {
            if (&o.GetComponentAt(i) == c) return i;
        }
        return o.componentCount();
    };
    const int at = order(part);
    auto it = record->parts.begin();
    while (it != record->parts.end() &&
           order(it->collider ? static_cast<const Component*>(it->collider) : it->body) < at) {
        ++it;
    }
    record->parts.insert(it, WatchedPart{collider, body});
}

void PhysicsWorld::Unwatch(Transform& t, const Component& part) {
    WatchRecord* record = RecordOf(t);
    if (!record) return;
    std::erase_if(record->parts, [&part](const WatchedPart& p) {
        return p.collider == &part || p.body == &part;
    });
    if (!record->parts.empty()) return;
    record->transform = nullptr;
    freeWatches_.push_back(t.poseWatch());
    t.SetPoseWatch(0);
}

PhysicsWorld& PhysicsWorld::Get() {
    if (Runtime* rt = Runtime::Current()) return rt->Module<PhysicsWorld>();
    LogErrorOnce("PhysicsWorld.noRuntime", "physics used with no Runtime running; a detached world is used");
    static PhysicsWorld detached;
    return detached;
}

PhysicsWorld* PhysicsWorld::Current() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->Module<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::FixedStep(float h) {
    if (!(h > 0.0f)) return;
    lastStep_ = h;
    if (legacyPaths && idle_.GetBodyCount() > 0) LeaveIdleWorld();
    Sync();
    bool anyContinuous = false;
    for (Rigidbody2D* rb : bodies_) {
        UpdateParking(*rb);
        BeforeStep(*rb, h);
        anyContinuous = anyContinuous || rb->def_.collisionDetection == CollisionDetectionMode2D::Continuous;
    }
    // Time-of-impact sub-steps are for bodies that ask for them; Box2D would otherwise run them for
    // every dynamic body against every static one. While any body asks, the whole world has them.
    world_.SetContinuousPhysics(anyContinuous || legacyPaths);
    if (idlePlaced_) {
        // Box2D looks for new pairs before a step only if a body was placed since the last one.
        // The idle bodies used to be in its world, and placing them counted: a pair a re-layered
        // shape makes is still found before the step, not after it.
        idlePlaced_ = false;
        if (!beacon_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            beacon_ = world_.CreateBody(&def);
        }
        beacon_->SetTransform(b2Vec2(0.0f, 0.0f), 0.0f);
    }
    stepping_ = true;
    world_.Step(h, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    box2dStepTotalMs_ += world_.GetProfile().step;
    if (legacyPaths) {
        for (Rigidbody2D* rb : bodies_) {
            if (rb->state_->parked) StepParked(*rb, h);
            AfterStep(*rb);
        }
        for (Rigidbody2D* rb : bodies_) WriteBack(*rb);
    } else {
        // One pass: a body's write-back touches only its own Box2D body and the layer trees, and
        // finishing a body's step touches only Box2D, so the order of each kind of work is that of
        // two passes, and each body is fetched from memory once.
        for (Rigidbody2D* rb : bodies_) {
            if (rb->state_->parked && rb->def_.simulated) StepParked(*rb, h);
            AfterStep(*rb);
            WriteBack(*rb);
        }
    }
    contacts_.Update(*this);
    contacts_.Deliver();
}

void PhysicsWorld::OnSceneUnloaded(const std::string&) {
    // Each scene starts from the authored matrix, so a pair a stage ignored for a while does not
    // stay ignored in the menu.
    live_ = layers_;
    RefilterAll();
}

// ---- layers ----

void PhysicsWorld::SetLayerTable(const PhysicsLayerTable& table) {
    layers_ = table;
    live_ = table;
    RefilterAll();
}

bool PhysicsWorld::LayersCollide(int a, int b) const { return live_.Collides(a, b); }

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (!IsValidLayer(a) || !IsValidLayer(b)) return;
    if (LayersCollide(a, b) == collide) return;
    live_.SetCollides(a, b, collide);
    index_.ResetCandidates();
    for (const ColliderSlot& slot : slots_) {
        const int layer = slot.collider->gameObject().layer();
        if (layer == a || layer == b) Refilter(*slot.collider);
    }
}

void PhysicsWorld::Refilter(Collider2D& c) {
    for (b2Fixture* f : c.state_->fixtures) f->Refilter();
}

void PhysicsWorld::RefilterAll() {
    index_.ResetCandidates();
    for (const ColliderSlot& slot : slots_) Refilter(*slot.collider);
}

bool PhysicsWorld::Filter::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider2D* a = world_.ColliderOf(fa);
    const Collider2D* b = world_.ColliderOf(fb);
    if (!a || !b || a == b) return false;
    // The matrix turns away most candidates (gems among enemies), so it is asked first.
    if (!world_.LayersCollide(a->gameObject().layer(), b->gameObject().layer())) return false;
    return Participates(*a) && Participates(*b);
}

// ---- pose helpers ----

b2BodyType PhysicsWorld::BodyTypeOf(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

Affine2D PhysicsWorld::WorldFrame(const Transform& t) {
    const Matrix4x4& m = t.localToWorldMatrix();
    Affine2D f;
    f.a = m.at(0, 0);
    f.b = m.at(1, 0);
    f.c = m.at(0, 1);
    f.d = m.at(1, 1);
    f.tx = m.at(0, 3);
    f.ty = m.at(1, 3);
    return f;
}

float PhysicsWorld::PlaneAngle(const Transform& t) {
    const Vector3 right = t.rotation() * Vector3::right;
    return std::atan2(right.y, right.x);
}

void PhysicsWorld::TurnTo(Transform& t, float from, float to) {
    const Quaternion q = t.rotation();
    if (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f) {
        t.SetRotation(Quaternion::Euler(0.0f, 0.0f, to * Mathf::Rad2Deg));
        return;
    }
    // Tilted or mirrored: turn about the world z axis, which is what the body does on the plane.
    t.SetRotation(Quaternion::Normalize(Quaternion::AngleAxis((to - from) * Mathf::Rad2Deg, Vector3::forward) * q));
}

// ---- colliders ----

bool PhysicsWorld::Passes(const Collider2D& c, const ContactFilter2D& filter) {
    // The mask first: in a crowd most fixtures a query meets are on layers it does not ask for.
    if (filter.useLayerMask && !LayerMask::Contains(filter.layerMask, c.gameObject().layer())) return false;
    if (!filter.useTriggers && c.isTrigger_) return false;
    return Participates(c);
}

void PhysicsWorld::ColliderLiveChanged(Collider2D& c, bool live) {
    if (live && !c.InWorld()) Register(c);
    if (!live && c.InWorld()) Unregister(c);
}

void PhysicsWorld::ColliderRemoved(Collider2D& c) {
    if (c.InWorld()) Unregister(c);
}

void PhysicsWorld::ColliderKindChanged(Collider2D& c) {
    if (!c.InWorld()) return;
    // The old pairs end silently and the new kind enters afresh. Solid shapes are Box2D fixtures
    // and trigger shapes are not, so the shapes are built again.
    BumpSession(c);
    c.state_->dirty = true;
    QueueCollider(c);
}

void PhysicsWorld::ColliderLayerChanged(Collider2D& c) {
    if (!c.InWorld()) return;
    for (int piece : c.state_->pieces) index_.SetLayer(piece, c.gameObject().layer());
    Refilter(c);
}

void PhysicsWorld::Register(Collider2D& c) {
    Collider2D::State& st = *c.state_;
    st.world = this;
    st.transform = &c.transform();
    st.index = static_cast<int>(slots_.size());
    ++st.session;
    slots_.push_back({&c, c.id(), c.handle(), st.session});
    builtPoses_.emplace_back();
    st.dirty = true;
    QueueCollider(c);
    Watch(c.transform(), &c, nullptr);
}

void PhysicsWorld::Unregister(Collider2D& c) {
    Collider2D::State& st = *c.state_;
    Detach(c);
    const int i = st.index;
    slots_[static_cast<size_t>(i)] = slots_.back();
    slots_.pop_back();
    builtPoses_[static_cast<size_t>(i)] = builtPoses_.back();
    builtPoses_.pop_back();
    if (static_cast<size_t>(i) < slots_.size()) {
        Collider2D& moved = *slots_[static_cast<size_t>(i)].collider;
        moved.state_->index = i;
        for (b2Fixture* f : moved.state_->fixtures) f->GetUserData().pointer = static_cast<uintptr_t>(i) + 1;
    }
    st.index = -1;
    st.world = nullptr;
    Unwatch(c.transform(), c);
}

void PhysicsWorld::BumpSession(Collider2D& c) {
    Collider2D::State& st = *c.state_;
    ++st.session;
    if (st.index >= 0) slots_[static_cast<size_t>(st.index)].session = st.session;
}

void PhysicsWorld::DestroyFixtures(Collider2D& c) {
    Collider2D::State& st = *c.state_;
    for (int piece : st.pieces) index_.Remove(piece);
    st.pieces.clear();
    for (b2Fixture* f : st.fixtures) f->GetBody()->DestroyFixture(f);
    st.fixtures.clear();
    if (st.body) MarkMassDirty(*st.body);
}

void PhysicsWorld::Detach(Collider2D& c) {
    Collider2D::State& st = *c.state_;
    DestroyFixtures(c);
    if (st.ownBody) {
        st.ownBody->GetWorld()->DestroyBody(st.ownBody);
        st.ownBody = nullptr;
    }
    if (st.body) {
        std::erase(st.body->state_->colliders, &c);
        MarkMassDirty(*st.body);
        st.body = nullptr;
    }
}

Rigidbody2D* PhysicsWorld::FindBody(const Collider2D& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        if (legacyPaths) {
            const GameObject& o = t->gameObject();
            for (int i = 0; i < o.componentCount(); ++i) {
                Rigidbody2D* rb = AsBody(o.GetComponentAt(i));
                if (rb && rb->state_->body) return rb;
            }
            continue;
        }
        // A body in the world is watched with its transform, and the record lists it in component
        // order: the objects up the hierarchy need no search of their components, and most of
        // them (a pet's root, a map node) are not watched at all.
        const WatchRecord* record = RecordOf(*t);
        if (!record) continue;
        for (const WatchedPart& part : record->parts) {
            if (part.body && part.body->state_->body) return part.body;
        }
    }
    return nullptr;
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
    Collider2D::State& st = *c.state_;
    const Transform& t = c.transform();
    const std::uint64_t stamp = t.PoseStamp();
    if (!st.dirty && stamp == st.poseStamp) return;
    st.poseStamp = stamp;
    // On its body's own object, a shape sits where its body is whatever the position: only a
    // turn or a scale can change how it is placed on the body, and with the transform's rotation
    // and matrix as they were at the build, its fixtures stand as built. (The body found would be
    // this one: it is on the collider's own object, and a nearer one would have marked it dirty.)
    if (!st.dirty && !legacyPaths && st.body && st.body->state_->transform == &t &&
        builtPoses_[static_cast<size_t>(st.index)].Same(t)) {
        return;
    }
    bool rebuild = st.dirty;
    st.dirty = false;

    Rigidbody2D* target = FindBody(c);
    // A collider with no body has a static one of its own, placed at its transform: with the
    // rotation and matrix of its build, only that body's position can have changed, and the
    // shape stands on it as built. (A pet's bite or a pulled gem is re-placed many times a frame.)
    if (!rebuild && !legacyPaths && !target && !st.body && st.ownBody) {
        const BuiltPose& built = builtPoses_[static_cast<size_t>(st.index)];
        const Vector3 p3 = t.position();
        if (Finite(p3.x, p3.y) && built.Same(t)) {
            const b2Vec2 p(p3.x, p3.y);
            if (st.ownBody->GetPosition() != p || st.ownBody->GetAngle() != built.angle) {
                const b2Vec2 move = p - st.ownBody->GetPosition();
                Place(*st.ownBody, p, built.angle);
                RefreshPieces(c, Heading(move));
            }
            return;
        }
    }
    if (target != st.body || (!target && !st.ownBody)) {
        Detach(c);
        if (target) {
            st.body = target;
            target->state_->colliders.push_back(&c);
        }
        rebuild = true;
    }

    const Transform& frameOf = target ? target->transform() : t;
    const Vector3 p3 = frameOf.position();
    const float angle = PlaneAngle(frameOf);
    if (!Finite(p3.x, p3.y) || !std::isfinite(angle)) {
        LogWarningOnce("physics.pose." + c.gameObject().Path(), "'{}' has a position that is not a number; its collider stays where it was",
                       c.gameObject().Path());
        return;
    }
    const b2Vec2 p(p3.x, p3.y);

    bool moved = false;
    b2Vec2 move(0.0f, 0.0f);
    if (!target) {
        // A lone trigger's static body only places its shape: Box2D never needs to see it.
        b2World& home = c.isTrigger_ && !legacyPaths ? idle_ : world_;
        if (st.ownBody && rebuild && st.ownBody->GetWorld() != &home) {
            DestroyFixtures(c);
            st.ownBody->GetWorld()->DestroyBody(st.ownBody);
            st.ownBody = nullptr;
        }
        if (!st.ownBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = p;
            def.angle = angle;
            st.ownBody = home.CreateBody(&def);
        } else if (st.ownBody->GetPosition() != p || st.ownBody->GetAngle() != angle) {
            move = p - st.ownBody->GetPosition();
            Place(*st.ownBody, p, angle);
            moved = true;
        }
    }

    const Affine2D frame = RelativeFrame(p, angle, WorldFrame(t));
    const Vector2 scale(t.lossyScale());
    if (!rebuild && (!SameFrame(frame, st.builtFrame) || !scale.Exactly(st.builtScale))) rebuild = true;
    if (rebuild) {
        BuildFixtures(c, frame, scale);
    } else if (moved) {
        RefreshPieces(c, Heading(move));
    }
}

void PhysicsWorld::RefreshPieces(const Collider2D& c, const b2Vec2& displacement) {
    for (int piece : c.state_->pieces) index_.Refresh(piece, displacement);
}

void PhysicsWorld::RefreshPieces(const Rigidbody2D& rb, const b2Vec2& displacement) {
    for (const Collider2D* c : rb.state_->colliders) RefreshPieces(*c, displacement);
}

void PhysicsWorld::BuildFixtures(Collider2D& c, const Affine2D& frame, const Vector2& scale) {
    Collider2D::State& st = *c.state_;
    DestroyFixtures(c);
    // A solid shape needs its body in the solver.
    if (!c.isTrigger_ && st.body && Idle(st.body->state_->body)) Rehome(*st.body, world_, &c);
    b2Body& body = st.body ? *st.body->state_->body : *st.ownBody;
    pieces_.clear();
    c.EmitPieces(frame, scale, pieces_);
    const int layer = c.gameObject().layer();
    for (const ShapePiece& piece : pieces_) {
        b2FixtureDef def;
        def.density = 0.0f;  // mass is set per body, from Rigidbody2D::mass
        def.userData.pointer = static_cast<uintptr_t>(st.index) + 1;
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
        bool finite = true;
        for (int i = 0; i < piece.count; ++i) finite = finite && Finite(piece.v[i].x, piece.v[i].y);
        if (!finite) continue;
        switch (piece.kind) {
            case ShapePiece::Kind::Circle:
                if (!std::isfinite(piece.radius)) continue;
                circle.m_p = piece.v[0];
                circle.m_radius = piece.radius;
                def.shape = &circle;
                break;
            case ShapePiece::Kind::Polygon:
                // A box or piece scaled flat holds no area; Box2D would assert on it.
                if (!IsSolidPolygon(piece.v, piece.count)) continue;
                polygon.Set(piece.v, piece.count);
                def.shape = &polygon;
                break;
            case ShapePiece::Kind::Segment:
                if (b2DistanceSquared(piece.v[0], piece.v[1]) < b2_linearSlop * b2_linearSlop) continue;
                edge.SetTwoSided(piece.v[0], piece.v[1]);
                def.shape = &edge;
                break;
        }
        if (c.isTrigger_) {
            st.pieces.push_back(index_.AddTrigger(c, body, *def.shape, layer));
        } else {
            if (st.body) {
                if (st.body->state_->parked) Unpark(*st.body);
                carriedSolid_[static_cast<size_t>(st.body->state_->index)] = 1;
            }
            b2Fixture* f = body.CreateFixture(&def);
            st.fixtures.push_back(f);
            st.pieces.push_back(index_.AddSolid(c, *f, layer));
        }
    }
    st.builtFrame = frame;
    st.builtScale = scale;
    builtPoses_[static_cast<size_t>(st.index)].Take(c.transform());
    if (st.body) MarkMassDirty(*st.body);
}

bool PhysicsWorld::BuiltPose::Same(const Transform& t) const {
    if (!rotation.Exactly(t.rotation())) return false;
    const Matrix4x4& m = t.localToWorldMatrix();
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k) {
            if (linear[r * 3 + k] != m.at(r, k)) return false;
        }
    }
    return true;
}

void PhysicsWorld::BuiltPose::Take(const Transform& t) {
    rotation = t.rotation();
    angle = PlaneAngle(t);
    const Matrix4x4& m = t.localToWorldMatrix();
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k) linear[r * 3 + k] = m.at(r, k);
    }
}

// ---- bodies ----

void PhysicsWorld::BodyLiveChanged(Rigidbody2D& rb, bool live) {
    Rigidbody2D::State& st = *rb.state_;
    if (live && st.index < 0) {
        st.world = this;
        CreateBody(rb);
        st.index = static_cast<int>(bodies_.size());
        bodies_.push_back(&rb);
        carriedSolid_.push_back(0);
        Watch(rb.transform(), nullptr, &rb);
        ReattachSubtree(rb);
    } else if (!live && st.index >= 0) {
        BodyRemoved(rb);
    }
}

void PhysicsWorld::BodyRemoved(Rigidbody2D& rb) {
    Rigidbody2D::State& st = *rb.state_;
    if (st.index < 0) return;
    DestroyBody(rb);
    const int i = st.index;
    Rigidbody2D* last = bodies_.back();
    bodies_[static_cast<size_t>(i)] = last;
    carriedSolid_[static_cast<size_t>(i)] = carriedSolid_.back();
    last->state_->index = i;
    bodies_.pop_back();
    carriedSolid_.pop_back();
    st.index = -1;
    st.world = nullptr;
    Unwatch(rb.transform(), rb);
}

void PhysicsWorld::CreateBody(Rigidbody2D& rb) {
    Rigidbody2D::State& st = *rb.state_;
    const Rigidbody2D::Def& d = rb.def_;
    Transform& t = rb.transform();
    Vector3 p = t.position();
    float angle = PlaneAngle(t);
    if (!Finite(p.x, p.y) || !std::isfinite(angle)) {
        LogWarningOnce("physics.pose." + rb.gameObject().Path(), "'{}' has a position that is not a number; its body starts at the origin",
                       rb.gameObject().Path());
        p = Vector3::zero;
        angle = 0.0f;
    }
    b2BodyDef def;
    def.type = BodyTypeOf(d.bodyType);
    def.position.Set(p.x, p.y);
    def.angle = angle;
    if (rb.Movable()) {
        def.linearVelocity.Set(st.velocity.x, st.velocity.y);
        def.angularVelocity = d.freezeRotation ? 0.0f : st.angularVelocity;
    }
    def.linearDamping = d.linearDrag;
    def.angularDamping = d.angularDrag;
    def.gravityScale = d.gravityScale;
    def.fixedRotation = d.freezeRotation;
    def.bullet = d.collisionDetection == CollisionDetectionMode2D::Continuous;
    def.enabled = d.simulated;
    def.allowSleep = false;
    def.awake = true;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    const bool idle = !legacyPaths && BornIdle(rb);
    st.body = (idle ? idle_ : world_).CreateBody(&def);
    st.parked = idle;
    st.transform = &t;
    st.poseStamp = t.PoseStamp();
    st.writtenPosition = Vector2(p.x, p.y);
    st.writtenAngle = angle;
    ApplyMass(rb);
}

void PhysicsWorld::DestroyBody(Rigidbody2D& rb) {
    Rigidbody2D::State& st = *rb.state_;
    // Its colliders leave with it, silently, and find a new body (or their own) at the next sync.
    while (!st.colliders.empty()) {
        Collider2D& c = *st.colliders.back();
        Detach(c);
        BumpSession(c);
        c.state_->dirty = true;
        QueueCollider(c);
    }
    if (st.body) st.body->GetWorld()->DestroyBody(st.body);
    st.body = nullptr;
    st.parked = false;
    st.velocity = Vector2::zero;
    st.angularVelocity = 0.0f;
    st.pendingForce = Vector2::zero;
    st.hasMove = false;
    st.hasMoveRotation = false;
}

bool PhysicsWorld::BornIdle(Rigidbody2D& rb) {
    scratchColliders_.clear();
    rb.gameObject().GetComponentsInChildren(scratchColliders_, true);
    bool any = false;
    for (Collider2D* c : scratchColliders_) {
        if (!c->enabled()) continue;
        // Its nearest body: this one, or one below it that takes the collider instead.
        const Rigidbody2D* nearest = nullptr;
        for (const Transform* t = &c->transform(); t && !nearest; t = t->parent()) {
            const GameObject& o = t->gameObject();
            for (int i = 0; i < o.componentCount() && !nearest; ++i) nearest = AsBody(o.GetComponentAt(i));
        }
        if (nearest != &rb) continue;
        if (!c->isTrigger_) return false;
        any = true;
    }
    // With no collider yet, the body may be about to get a solid one: it starts in the solver,
    // as it always has, and leaves it at its first step if it has none.
    return any;
}

void PhysicsWorld::Rehome(Rigidbody2D& rb, b2World& home, const Collider2D* building) {
    Rigidbody2D::State& st = *rb.state_;
    b2Body* old = st.body;
    if (!old || old->GetWorld() == &home) return;
    // The shapes placed on the old body go with it, and are built again below; a collider not
    // yet built is left to its coming sync.
    rehomed_.clear();
    for (Collider2D* c : st.colliders) {
        if (c == building || c->state_->pieces.empty()) continue;
        rehomed_.push_back(c);
        DestroyFixtures(*c);
    }
    b2BodyDef def;
    def.type = old->GetType();
    def.position = old->GetPosition();
    def.angle = old->GetAngle();
    def.linearVelocity = old->GetLinearVelocity();
    def.angularVelocity = old->GetAngularVelocity();
    def.linearDamping = old->GetLinearDamping();
    def.angularDamping = old->GetAngularDamping();
    def.gravityScale = old->GetGravityScale();
    def.fixedRotation = old->IsFixedRotation();
    def.bullet = old->IsBullet();
    def.enabled = rb.def_.simulated;
    def.allowSleep = false;
    def.awake = true;
    def.userData = old->GetUserData();
    st.body = home.CreateBody(&def);
    old->GetWorld()->DestroyBody(old);
    st.parked = &home == &idle_;
    ApplyMass(rb);
    // The other shapes again, where they were on the body.
    for (Collider2D* c : rehomed_) {
        const Affine2D frame = c->state_->builtFrame;
        const Vector2 scale = c->state_->builtScale;
        BuildFixtures(*c, frame, scale);
    }
}

void PhysicsWorld::LeaveIdleWorld() {
    for (Rigidbody2D* rb : bodies_) {
        if (Idle(rb->state_->body)) Rehome(*rb, world_, nullptr);
    }
    for (const ColliderSlot& slot : slots_) {
        Collider2D& c = *slot.collider;
        if (Idle(c.state_->ownBody)) {
            c.state_->dirty = true;
            QueueCollider(c);
        }
    }
}

void PhysicsWorld::ReattachSubtree(Rigidbody2D& rb) {
    scratchColliders_.clear();
    rb.gameObject().GetComponentsInChildren(scratchColliders_, false);
    for (Collider2D* c : scratchColliders_) {
        if (c->InWorld() && FindBody(*c) != c->state_->body) {
            c->state_->dirty = true;
            QueueCollider(*c);
        }
    }
}

void PhysicsWorld::BodySimulatedChanged(Rigidbody2D& rb) {
    Rigidbody2D::State& st = *rb.state_;
    if (!st.body) return;
    // An idle body stays parked: its world is never stepped.
    st.parked = Idle(st.body);
    if (st.parked && rb.def_.simulated && !st.body->IsEnabled()) idlePlaced_ = true;
    st.body->SetEnabled(rb.def_.simulated);
    // Leaving the simulation is leaving the world: silent, and a fresh Enter on return.
    for (Collider2D* c : st.colliders) BumpSession(*c);
    RefreshPieces(rb, b2Vec2(0.0f, 0.0f));
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    Rigidbody2D::State& st = *rb.state_;
    st.massDirty = false;
    b2Body* b = st.body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // The authored mass, spread over the solid shapes as if of even density.
    float area = 0.0f, inertia = 0.0f;
    b2Vec2 centre(0.0f, 0.0f);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor() || f->GetType() == b2Shape::e_edge) continue;
        b2MassData md;
        f->GetShape()->ComputeMass(&md, 1.0f);
        area += md.mass;
        centre += md.mass * md.center;
        inertia += md.I;
    }
    b2MassData out;
    out.mass = rb.def_.mass;
    out.center.SetZero();
    out.I = 0.0f;
    if (area > 1e-9f) {
        centre *= 1.0f / area;
        const float aroundCentre = (inertia - area * b2Dot(centre, centre)) * (out.mass / area);
        // Box2D asserts on an inertia that rounds to nothing about the centre; such a body
        // simply does not turn.
        const float offsetPart = out.mass * b2Dot(centre, centre);
        if (aroundCentre > 1e-6f * (offsetPart + 1e-6f)) {
            out.center = centre;
            out.I = aroundCentre + offsetPart;
        }
    }
    b->SetMassData(&out);
}

void PhysicsWorld::Teleport(Rigidbody2D& rb) {
    rb.state_->poseStamp = 0;
    SyncBody(rb);
}

void PhysicsWorld::SyncBody(Rigidbody2D& rb) {
    Rigidbody2D::State& st = *rb.state_;
    b2Body* b = st.body;
    if (!b) return;
    const Transform& t = rb.transform();
    const std::uint64_t stamp = t.PoseStamp();
    if (stamp == st.poseStamp) return;
    st.poseStamp = stamp;
    const Vector3 p = t.position();
    float angle = PlaneAngle(t);
    if (!Finite(p.x, p.y) || !std::isfinite(angle)) {
        LogWarningOnce("physics.pose." + rb.gameObject().Path(), "'{}' has a position that is not a number; its body stays where it was",
                       rb.gameObject().Path());
        return;
    }
    // The body's angle runs on past a turn while the transform reads back within one; keep the
    // body's count when the two point the same way.
    const float bodyAngle = b->GetAngle();
    if (std::fabs(std::remainder(angle - bodyAngle, kTwoPi)) < 1e-6f) angle = bodyAngle;
    const b2Vec2 pos(p.x, p.y);
    if (pos != b->GetPosition() || angle != bodyAngle) {
        const b2Vec2 move = pos - b->GetPosition();
        Place(*b, pos, angle);
        RefreshPieces(rb, Heading(move));
    }
    st.writtenPosition = Vector2(pos.x, pos.y);
    st.writtenAngle = angle;
}

void PhysicsWorld::Sync() {
    if (syncing_ || stepping_) return;
    syncing_ = true;
    // Bodies first: a collider's fixtures are placed relative to its body's new pose. The lists
    // hold handles, as a queued component may have been torn down since.
    for (size_t i = 0; i < pendingBodies_.size(); ++i) {
        auto* rb = static_cast<Rigidbody2D*>(ObjectRegistry::Resolve(pendingBodies_[i]));
        if (!rb) continue;
        rb->state_->queued = false;
        SyncBody(*rb);
    }
    pendingBodies_.clear();
    for (size_t i = 0; i < pendingColliders_.size(); ++i) {
        auto* c = static_cast<Collider2D*>(ObjectRegistry::Resolve(pendingColliders_[i]));
        if (!c) continue;
        c->state_->queued = false;
        if (c->InWorld()) SyncCollider(*c);
    }
    pendingColliders_.clear();
    for (size_t i = 0; i < pendingMass_.size(); ++i) {
        auto* rb = static_cast<Rigidbody2D*>(ObjectRegistry::Resolve(pendingMass_[i]));
        if (rb && rb->state_->massDirty) ApplyMass(*rb);
    }
    pendingMass_.clear();
    syncing_ = false;
}

void PhysicsWorld::BeforeStep(Rigidbody2D& rb, float h) {
    Rigidbody2D::State& st = *rb.state_;
    b2Body* b = st.body;
    if (!b) return;
    const b2Vec2 force(st.pendingForce.x, st.pendingForce.y);
    st.pendingForce = Vector2::zero;
    st.stepVelocity = Vector2::zero;
    st.stepForce = Vector2::zero;
    if (!rb.def_.simulated) {
        st.hasMove = st.hasMoveRotation = false;
        return;
    }
    const RigidbodyType2D type = rb.def_.bodyType;
    if (type == RigidbodyType2D::Dynamic && (force.x != 0.0f || force.y != 0.0f)) {
        // An idle body's world never clears its forces; its step reads stepForce alone.
        if (!Idle(b)) b->ApplyForceToCenter(force, true);
        // What Box2D accumulates from its cleared force.
        st.stepForce += Vector2(force.x, force.y);
    }

    if (st.hasMove) {
        const b2Vec2 target(st.moveTarget.x, st.moveTarget.y);
        const b2Vec2 pos = b->GetPosition();
        const b2Vec2 moveV((target.x - pos.x) / h, (target.y - pos.y) / h);
        const b2Vec2 v0 = b->GetLinearVelocity();
        if (type == RigidbodyType2D::Dynamic) {
            // Box2D damps the whole step velocity; the move is scaled up front so the unblocked
            // body lands on the target, and the body's own motion is what it would have done
            // without the move.
            const float damp = 1.0f + h * b->GetLinearDamping();
            const b2Vec2 own = (1.0f / damp) * (v0 + (h / b->GetMass()) * force);
            st.ownVelocity = Vector2(own.x, own.y);
            b->SetLinearVelocity(v0 + damp * moveV);
        } else if (type == RigidbodyType2D::Kinematic) {
            st.ownVelocity = Vector2(v0.x, v0.y);
            b->SetLinearVelocity(moveV);
        } else {
            Place(*b, target, b->GetAngle());
            st.hasMove = false;
        }
    }
    if (st.hasMoveRotation) {
        const float angle = b->GetAngle();
        const float delta = std::remainder(st.moveRotationTarget - angle, kTwoPi);
        st.moveRotationTarget = angle + delta;
        const float w0 = b->GetAngularVelocity();
        if (type == RigidbodyType2D::Dynamic && !rb.def_.freezeRotation) {
            const float damp = 1.0f + h * b->GetAngularDamping();
            st.ownAngularVelocity = w0 / damp;
            b->SetAngularVelocity(w0 + damp * delta / h);
        } else if (type == RigidbodyType2D::Kinematic) {
            st.ownAngularVelocity = w0;
            b->SetAngularVelocity(delta / h);
        } else {
            st.ownAngularVelocity = w0;
        }
    }
    const b2Vec2 v = b->GetLinearVelocity();
    st.stepVelocity = Vector2(v.x, v.y);
}

void PhysicsWorld::UpdateParking(Rigidbody2D& rb) {
    Rigidbody2D::State& st = *rb.state_;
    b2Body* b = st.body;
    if (!b) return;
    if (legacyPaths) {
        if (st.parked) Unpark(rb);
        return;
    }
    // Box2D makes an island of every body that moves, shapes or not, and pays its set-up and
    // timers for each: a crowd of trigger-only shots cost as much there as the pressed enemies.
    // Without a solid fixture a body has no contact, so its motion is that of a free body.
    // A static one is left alone: Box2D never moves it either, and it stays parked until a
    // solid shape needs it in the solver.
    if (!st.parked && rb.def_.simulated && rb.Movable() && !b->GetFixtureList()) {
        if (!carriedSolid_[static_cast<size_t>(st.index)]) {
            // It never took part in the solver's work: out of Box2D's world altogether.
            Rehome(rb, idle_, nullptr);
            return;
        }
        b->SetEnabled(false);
        st.parked = true;
    }
}

void PhysicsWorld::Place(b2Body& b, const b2Vec2& p, float angle) {
    b.SetTransform(p, angle);
    if (Idle(&b)) idlePlaced_ = true;
}

void PhysicsWorld::Unpark(Rigidbody2D& rb) {
    Rigidbody2D::State& st = *rb.state_;
    st.parked = false;
    if (st.body) st.body->SetEnabled(rb.def_.simulated);
}

void PhysicsWorld::StepParked(Rigidbody2D& rb, float h) {
    // b2Island::Solve for a body with no contact, operation for operation, so a parked body lands
    // where Box2D would have put it. Its mass centre is its origin: it has no solid shape.
    b2Body* b = rb.state_->body;
    if (rb.def_.bodyType == RigidbodyType2D::Static) return;
    const b2Vec2 c0 = b->GetWorldCenter();
    const float a0 = b->GetAngle();
    b2Vec2 v = b->GetLinearVelocity();
    float w = b->GetAngularVelocity();
    if (rb.def_.bodyType == RigidbodyType2D::Dynamic) {
        const float mass = b->GetMass();
        const float invMass = mass > 0.0f ? 1.0f / mass : 0.0f;
        const float inertia = b->GetInertia();
        const float invI = inertia > 0.0f ? 1.0f / inertia : 0.0f;
        const float torque = 0.0f;
        const b2Vec2 force(rb.state_->stepForce.x, rb.state_->stepForce.y);
        v += h * invMass * (b->GetGravityScale() * mass * world_.GetGravity() + force);
        w += h * invI * torque;
        v *= 1.0f / (1.0f + h * b->GetLinearDamping());
        w *= 1.0f / (1.0f + h * b->GetAngularDamping());
    }
    const b2Vec2 translation = h * v;
    if (b2Dot(translation, translation) > b2_maxTranslationSquared) {
        const float ratio = b2_maxTranslation / translation.Length();
        v *= ratio;
    }
    const float rotation = h * w;
    if (rotation * rotation > b2_maxRotationSquared) {
        const float ratio = b2_maxRotation / b2Abs(rotation);
        w *= ratio;
    }
    b2Vec2 c = c0;
    float a = a0;
    c += h * v;
    a += h * w;
    b->SetLinearVelocity(v);
    b->SetAngularVelocity(w);
    if (c != c0 || a != a0) Place(*b, c, a);
}

void PhysicsWorld::AfterStep(Rigidbody2D& rb) {
    Rigidbody2D::State& st = *rb.state_;
    b2Body* b = st.body;
    if (!b) return;
    const RigidbodyType2D type = rb.def_.bodyType;
    if (st.hasMove) {
        if (type == RigidbodyType2D::Kinematic) Place(*b, b2Vec2(st.moveTarget.x, st.moveTarget.y), b->GetAngle());
        b->SetLinearVelocity(b2Vec2(st.ownVelocity.x, st.ownVelocity.y));
        st.hasMove = false;
    }
    if (st.hasMoveRotation) {
        if (type != RigidbodyType2D::Dynamic || rb.def_.freezeRotation) Place(*b, b->GetPosition(), st.moveRotationTarget);
        if (type != RigidbodyType2D::Static) b->SetAngularVelocity(st.ownAngularVelocity);
        st.hasMoveRotation = false;
    }
}

void PhysicsWorld::WriteBack(Rigidbody2D& rb) {
    Rigidbody2D::State& st = *rb.state_;
    b2Body* b = st.body;
    if (!b || !rb.def_.simulated) return;
    const b2Vec2 p = b->GetPosition();
    const float angle = b->GetAngle();
    const bool moved = p.x != st.writtenPosition.x || p.y != st.writtenPosition.y;
    const bool turned = angle != st.writtenAngle;
    if (!moved && !turned) return;
    Transform& t = *st.transform;
    // The transform gets its body's pose; nothing of it to push back at the next sync.
    writingBackOf_ = &t;
    if (moved) t.SetPosition(Vector3(p.x, p.y, t.position().z));
    if (turned) TurnTo(t, st.writtenAngle, angle);
    writingBackOf_ = nullptr;
    // The way its shapes head is the way the step moved them, as Box2D takes it for its own tree.
    // The velocity left after the step is not: a body carried by MovePosition keeps only its own
    // (often none), and its boxes, stretched nowhere, were re-fitted every few steps.
    const b2Vec2 travel = legacyPaths ? lastStep_ * b->GetLinearVelocity()
                                      : p - b2Vec2(st.writtenPosition.x, st.writtenPosition.y);
    st.writtenPosition = Vector2(p.x, p.y);
    st.writtenAngle = angle;
    const std::uint64_t stamp = t.PoseStamp();
    st.poseStamp = stamp;
    for (Collider2D* c : st.colliders) {
        Collider2D::State& cs = *c->state_;
        cs.poseStamp = cs.transform == &t ? stamp : cs.transform->PoseStamp();
    }
    RefreshPieces(rb, travel);
}

// ---- queries ----

void PhysicsWorld::OverlapCircle(const b2Vec2& centre, float radius, const ContactFilter2D& filter,
                                 std::vector<Collider2D*>& out) {
    out.clear();
    if (!Finite(centre.x, centre.y) || std::isnan(radius)) {
        LogWarningOnce("Physics2D.OverlapCircle.nan", "Physics2D.OverlapCircle: centre or radius is not a number; nothing found");
        return;
    }
    Sync();
    if (radius >= Physics2D::kUnboundedRadius) {
        for (const ColliderSlot& slot : slots_) {
            if (Passes(*slot.collider, filter)) out.push_back(slot.collider);
        }
        SortById(out);
        return;
    }
    b2CircleShape probe;
    probe.m_p = centre;
    probe.m_radius = std::max(radius, 0.0f);
    const float reach = probe.m_radius + kTouchDistance;
    b2AABB box;
    box.lowerBound = centre - b2Vec2(reach, reach);
    box.upperBound = centre + b2Vec2(reach, reach);
    QueryShape(probe, b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f)), box, nullptr, nullptr, filter, out);
    SortById(out);
}

void PhysicsWorld::OverlapCollider(Collider2D& self, const ContactFilter2D& filter, std::vector<Collider2D*>& out) {
    out.clear();
    Sync();
    if (!Participates(self)) return;
    for (int piece : self.state_->pieces) {
        const PieceIndex::Piece& own = index_[piece];
        const b2Transform& xf = own.body->GetTransform();
        b2AABB box = index_.TightBox(piece);
        box.lowerBound -= b2Vec2(kTouchDistance, kTouchDistance);
        box.upperBound += b2Vec2(kTouchDistance, kTouchDistance);
        QueryShape(own.shape(), xf, box, &self, own.body, filter, out);
    }
    SortById(out);
}

void PhysicsWorld::QueryShape(const b2Shape& shape, const b2Transform& xf, const b2AABB& box, const Collider2D* self,
                              const b2Body* ownBody, const ContactFilter2D& filter, std::vector<Collider2D*>& out) {
    const std::uint32_t layers = filter.useLayerMask ? filter.layerMask : kAllLayers;
    index_.Query(layers, box, [&](int piece) {
        const PieceIndex::Piece& p = index_[piece];
        Collider2D* c = p.collider;
        if (c == self || (ownBody && p.body == ownBody) || !Passes(*c, filter)) return;
        if (CoreOverlap(shape, 0, xf, p.shape(), 0, p.body->GetTransform())) out.push_back(c);
    });
}

RaycastHit2D PhysicsWorld::Cast(const b2Vec2& a, const b2Vec2& b, std::uint32_t layerMask) {
    RaycastHit2D hit;
    if (!Finite(a.x, a.y) || !Finite(b.x, b.y)) {
        LogWarningOnce("Physics2D.cast.nan", "Physics2D cast: an end point is not a number; nothing hit");
        return hit;
    }
    Sync();
    ContactFilter2D filter;
    filter.layerMask = layerMask;
    filter.useTriggers = Physics2D::queriesHitTriggers;

    const b2Vec2 d = b - a;
    const float length = d.Length();
    const bool pointTest = !(length > 0.0f);
    const b2Vec2 dir = pointTest ? b2Vec2(0.0f, 0.0f) : (1.0f / length) * d;

    // Box2D's ray cast misses from inside a shape, so the start is tested first. Colliders the
    // start rests against while the cast leaves them are remembered: an edge would otherwise
    // report them at distance 0.
    const std::uint32_t layers = filter.useLayerMask ? filter.layerMask : kAllLayers;
    scratchColliders_.clear();
    Collider2D* startHit = nullptr;
    b2AABB box;
    box.lowerBound = a - b2Vec2(kTouchDistance, kTouchDistance);
    box.upperBound = a + b2Vec2(kTouchDistance, kTouchDistance);
    index_.Query(layers, box, [&](int piece) {
        const PieceIndex::Piece& p = index_[piece];
        Collider2D* c = p.collider;
        if (!Passes(*c, filter)) return;
        const PointProbe probe = ProbePoint(p.shape(), p.body->GetTransform(), a);
        bool hits;
        if (pointTest) {
            hits = probe.inside || probe.distance == 0.0f;
        } else if (probe.inside) {
            hits = true;
        } else if (probe.distance <= kTouchDistance) {
            hits = b2Dot(dir, probe.outward) < 0.0f;
            if (!hits) scratchColliders_.push_back(c);
        } else {
            hits = false;
        }
        if (hits && (!startHit || c->id() < startHit->id())) startHit = c;
    });
    if (startHit) {
        hit.collider = startHit;
        hit.point = Vector2(a.x, a.y);
        hit.normal = Vector2(-dir.x, -dir.y);
        return hit;
    }
    if (pointTest) return hit;

    // The filter turns a shape away before it is ray-cast: in a crowd most shapes along a short
    // move are on layers the cast does not ask for, and their trees are not even visited.
    struct Best {
        Collider2D* collider = nullptr;
        b2Vec2 point, normal;
        float fraction = 0.0f;
    } ray;
    b2RayCastInput input;
    input.p1 = a;
    input.p2 = b;
    input.maxFraction = 1.0f;
    index_.RayCast(layers, input, [&](const b2RayCastInput& in, int piece) -> float {
        const PieceIndex::Piece& p = index_[piece];
        Collider2D* c = p.collider;
        if (!Passes(*c, filter)) return in.maxFraction;
        b2RayCastOutput output;
        if (!p.shape().RayCast(&output, in, p.body->GetTransform(), 0)) return in.maxFraction;
        const float frac = output.fraction;
        if (frac * length <= kTouchDistance &&
            std::find(scratchColliders_.begin(), scratchColliders_.end(), c) != scratchColliders_.end()) {
            return in.maxFraction;
        }
        if (!ray.collider || frac < ray.fraction || (frac == ray.fraction && c->id() < ray.collider->id())) {
            ray.collider = c;
            ray.point = (1.0f - frac) * in.p1 + frac * in.p2;
            ray.normal = output.normal;
            ray.fraction = frac;
        }
        return frac;
    });
    if (ray.collider) {
        hit.collider = ray.collider;
        hit.point = Vector2(ray.point.x, ray.point.y);
        hit.normal = Vector2(ray.normal.x, ray.normal.y);
        hit.fraction = ray.fraction;
        hit.distance = ray.fraction * length;
    }
    return hit;
}

}  // namespace engine
