#include "engine/physics/ContactTracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CoreGeometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

Vector2 BodyVelocity(const Collider2D& c) {
    const Rigidbody2D* rb = c.attachedRigidbody();
    return rb ? rb->velocity() : Vector2::zero;
}


const char* HookName(bool trigger, int kind) {
    static const char* const names[2][3] = {{"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"},
                                            {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"}};
    return names[trigger ? 1 : 0][kind];
}

}  // namespace

// How fast the bodies met: the velocity each carried into the step, before the solver took the
// approach out of it.
Vector2 ContactTracker::ImpactVelocity(const Collider2D& c) {
    const Rigidbody2D* rb = c.attachedRigidbody();
    return rb ? rb->state_->stepVelocity : Vector2::zero;
}

void ContactTracker::Clear() {
    pairs_.clear();
    events_.clear();
    contacts_.clear();
}

Collider2D* ContactTracker::Resolve(const Side& side) {
    // Sides are only ever made from colliders, and a handle never comes back to another object.
    return static_cast<Collider2D*>(ObjectRegistry::Resolve(side.handle));
}

std::uint8_t ContactTracker::HookBit(bool trigger, EventKind kind) {
    return static_cast<std::uint8_t>(1u << ((trigger ? 3 : 0) + static_cast<int>(kind)));
}

void ContactTracker::GatherHooks(const PhysicsWorld& world) {
    // Once per collider rather than per pair: a crowd has many more touching pairs than colliders.
    hooks_.resize(world.slots_.size());
    anyHooks_ = 0;
    for (std::size_t i = 0; i < world.slots_.size(); ++i) {
        const Collider2D& c = *world.slots_[i].collider;
        const Rigidbody2D* rb = c.state_->body;
        hooks_[i] = static_cast<std::uint8_t>(c.gameObject().contactHooks() | (rb ? rb->gameObject().contactHooks() : 0));
        anyHooks_ |= hooks_[i];
    }
    if (PhysicsWorld::legacyPaths) anyHooks_ = 0xff;
}

bool ContactTracker::Listened(std::uint32_t loSlot, std::uint32_t hiSlot, std::uint8_t bits) const {
    return PhysicsWorld::legacyPaths || ((hooks_[loSlot] | hooks_[hiSlot]) & bits) != 0;
}

bool ContactTracker::InPlay(const Collider2D* c, const Side& side) {
    return c && PhysicsWorld::Participates(*c) && c->state_->session == side.session;
}

// The pairs with a trigger, by the rules Box2D applies to the solid ones: two shapes of one body
// never pair, one of the two bodies must be dynamic, the layers must touch in the live matrix and
// both colliders must be in play. They touch when their shapes lie within kTouchDistance.
//
// The shapes a trigger is tested against are its candidates, kept by the PieceIndex from step to
// step: every piece whose tree box lies within touching distance of the trigger's, which takes in
// every piece its shape can touch. The older form looked each trigger up in the trees every step.
template <class Add>
void ContactTracker::FindTriggerTouches(PhysicsWorld& world, Add& add) {
    PieceIndex& index = world.index_;
    const bool kept = !PhysicsWorld::legacyPaths;
    if (kept) {
        // The legacy form leaves the candidates behind; they are found afresh on the way back.
        if (!candidatesKept_) index.ResetCandidates();
        index.UpdateCandidates(world.live_);
    }
    candidatesKept_ = kept;
    for (const int ti : index.triggers()) {
        // Most triggers of a crowd (gems lying about) have nothing near them.
        if (kept && !index.HasCandidates(ti)) continue;
        const PieceIndex::Piece& t = index[ti];
        const std::uint32_t layers = world.live_.CollisionMask(t.layer);
        if (!layers) continue;
        const bool dynamic = t.body->GetType() == b2_dynamicBody;
        // The trigger's own state is looked at once a shape touches it: most triggers of a crowd
        // (shots in flight) touch nothing in a step.
        int inPlay = -1;
        std::uint32_t ts = 0;
        auto pairWith = [&](int pi) {
            if (inPlay < 0) {
                inPlay = PhysicsWorld::Participates(*t.collider) ? 1 : 0;
                ts = static_cast<std::uint32_t>(t.collider->state_->index);
            }
            if (!inPlay) return;
            const PieceIndex::Piece& p = index[pi];
            if (!PhysicsWorld::Participates(*p.collider)) return;
            const auto ps = static_cast<std::uint32_t>(p.collider->state_->index);
            if (!Listened(ts, ps, kTriggerHooks)) return;
            add(ts, ps, nullptr, true);
        };
        if (kept) {
            // The geometry before the colliders' own state: most candidates in a crowd lie apart,
            // and the index tests them on what it keeps of each piece.
            index.ForEachTouching(ti, layers, dynamic, pairWith);
            continue;
        }
        if (!PhysicsWorld::Participates(*t.collider)) continue;
        const b2Transform& xt = t.body->GetTransform();
        auto test = [&](int pi) {
            const PieceIndex::Piece& p = index[pi];
            if (p.collider == t.collider || p.body == t.body) return;
            if (!(layers & (1u << p.layer))) return;
            if (!dynamic && p.body->GetType() != b2_dynamicBody) return;
            if (!CoreOverlap(t.shape(), 0, xt, p.shape(), 0, p.body->GetTransform())) return;
            pairWith(pi);
        };
        b2AABB box = index.TightBox(ti);
        box.lowerBound -= b2Vec2(kTouchDistance, kTouchDistance);
        box.upperBound += b2Vec2(kTouchDistance, kTouchDistance);
        index.Query(layers, box, [&](int pi) {
            // A pair of triggers is found from both sides; the lower piece keeps it.
            if (index[pi].trigger() && pi <= ti) return;
            test(pi);
        });
    }
}

void ContactTracker::Update(PhysicsWorld& world) {
    touches_.clear();
    GatherHooks(world);
    auto add = [&](std::uint32_t ia, std::uint32_t ib, b2Contact* k, bool trigger) {
        const std::uint64_t ida = world.slots_[ia].id, idb = world.slots_[ib].id;
        if (ida < idb) {
            touches_.push_back({ida, idb, ia, ib, k, trigger, true});
        } else {
            touches_.push_back({idb, ida, ib, ia, k, trigger, false});
        }
    };
    // Box2D's contacts are the solid pairs. Every fixture in the list belongs to a collider in the
    // world: one that leaves takes its fixtures, and their contacts, with it.
    // With no collision hook anywhere in the world, no solid pair is followed and Box2D's contact
    // list, thousands long in a crowd, is not walked at all.
    b2Contact* const solids = (anyHooks_ & kCollisionHooks) ? world.world_.GetContactList() : nullptr;
    for (b2Contact* k = solids; k; k = k->GetNext()) {
        if (!k->IsTouching() || !k->IsEnabled()) continue;
        const uintptr_t sa = k->GetFixtureA()->GetUserData().pointer, sb = k->GetFixtureB()->GetUserData().pointer;
        if (!sa || !sb || sa == sb) continue;
        // A pair no behaviour on either side listens to is not followed at all: the solid pairs
        // of a pressed crowd would otherwise be sorted and compared every step for nothing.
        if (!Listened(static_cast<std::uint32_t>(sa - 1), static_cast<std::uint32_t>(sb - 1), kCollisionHooks)) continue;
        add(static_cast<std::uint32_t>(sa - 1), static_cast<std::uint32_t>(sb - 1), k, false);
    }
    if (anyHooks_ & kTriggerHooks) FindTriggerTouches(world, add);
    // Several fixtures of one collider pair land next to each other; their order among
    // themselves follows Box2D's contact list, which is the same in every run.
    std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
        return x.loId != y.loId ? x.loId < y.loId : x.hiId < y.hiId;
    });

    next_.clear();
    events_.clear();
    contacts_.clear();
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < touches_.size()) {
        size_t groupEnd = j;
        Pair now;
        if (j < touches_.size()) {
            const Touch& t = touches_[j];
            while (groupEnd < touches_.size() && touches_[groupEnd].loId == t.loId && touches_[groupEnd].hiId == t.hiId) {
                ++groupEnd;
            }
            const PhysicsWorld::ColliderSlot& lo = world.slots_[t.loSlot];
            const PhysicsWorld::ColliderSlot& hi = world.slots_[t.hiSlot];
            now.lo = {lo.handle, t.loId, lo.session};
            now.hi = {hi.handle, t.hiId, hi.session};
            now.trigger = t.trigger;
        }
        const bool haveOld = i < pairs_.size();
        const bool haveNow = j < touches_.size();
        const bool oldFirst = haveOld && (!haveNow || Before(pairs_[i].lo, pairs_[i].hi, now.lo, now.hi));
        const bool nowFirst = haveNow && (!haveOld || Before(now.lo, now.hi, pairs_[i].lo, pairs_[i].hi));

        if (oldFirst) {
            // No longer touching: an Exit only if both sides are still in the world as they were.
            const Pair& old = pairs_[i++];
            const Collider2D* lo = Resolve(old.lo);
            const Collider2D* hi = Resolve(old.hi);
            if (InPlay(lo, old.lo) && InPlay(hi, old.hi) &&
                Listened(static_cast<std::uint32_t>(lo->state_->index), static_cast<std::uint32_t>(hi->state_->index),
                         HookBit(old.trigger, EventKind::Exit))) {
                AddEvent(world, old, EventKind::Exit, nullptr, nullptr);
            }
            continue;
        }
        bool continuing = false;
        if (!nowFirst) {
            const Pair& old = pairs_[i++];
            continuing = old.lo.session == now.lo.session && old.hi.session == now.hi.session &&
                         old.trigger == now.trigger;
        }
        const Touch* first = &touches_[j];
        const Touch* last = &touches_[groupEnd - 1];
        if (!continuing && Listened(first->loSlot, first->hiSlot, HookBit(now.trigger, EventKind::Enter))) {
            AddEvent(world, now, EventKind::Enter, first, last);
        }
        if (Listened(first->loSlot, first->hiSlot, HookBit(now.trigger, EventKind::Stay))) {
            AddEvent(world, now, EventKind::Stay, first, last);
        }
        next_.push_back(now);
        j = groupEnd;
    }
    pairs_.swap(next_);
}

void ContactTracker::AddEvent(const PhysicsWorld& world, const Pair& pair, EventKind kind, const Touch* first,
                              const Touch* last) {
    Event& e = events_.emplace_back();
    e.pair = pair;
    e.kind = kind;
    if (pair.trigger) return;
    // Enter and Stay of one step report the same contact.
    if (kind == EventKind::Stay && events_.size() >= 2) {
        const Event& before = events_[events_.size() - 2];
        if (before.kind == EventKind::Enter && before.pair.lo.id == pair.lo.id && before.pair.hi.id == pair.hi.id) {
            e.contact = before.contact;
            return;
        }
    }
    e.contact = static_cast<int>(contacts_.size());
    Contact& c = contacts_.emplace_back();
    if (first) {
        c.relativeVelocity = ImpactVelocity(*world.slots_[first->hiSlot].collider) -
                             ImpactVelocity(*world.slots_[first->loSlot].collider);
        for (const Touch* t = first; t <= last; ++t) {
            b2WorldManifold wm;
            t->contact->GetWorldManifold(&wm);
            const b2Vec2 n = t->loIsA ? wm.normal : -wm.normal;
            if (t == first) c.normal = Vector2(n.x, n.y);
            const int points = t->contact->GetManifold()->pointCount;
            for (int p = 0; p < points && c.count < Collision2D::kMaxContacts; ++p) {
                ContactPoint2D& cp = c.points[static_cast<size_t>(c.count++)];
                cp.point = Vector2(wm.points[p].x, wm.points[p].y);
                cp.normal = Vector2(n.x, n.y);
                cp.separation = wm.separations[p];
            }
        }
    } else {
        const Collider2D* lo = Resolve(pair.lo);
        const Collider2D* hi = Resolve(pair.hi);
        if (lo && hi) c.relativeVelocity = BodyVelocity(*hi) - BodyVelocity(*lo);
    }
}

void ContactTracker::Deliver() {
    // Callbacks may move, create, destroy and re-layer objects; none of that touches this list,
    // and the next Update starts from the world as the callbacks left it.
    for (size_t k = 0; k < events_.size(); ++k) {
        const Event& e = events_[k];
        Collider2D* lo = Resolve(e.pair.lo);
        Collider2D* hi = Resolve(e.pair.hi);
        if (!InPlay(lo, e.pair.lo) || !InPlay(hi, e.pair.hi)) continue;
        DeliverTo(*lo, *hi, e, true);
        if (!InPlay(lo, e.pair.lo) || !InPlay(hi, e.pair.hi)) continue;
        DeliverTo(*hi, *lo, e, false);
    }
    events_.clear();
    contacts_.clear();
}

void ContactTracker::DeliverTo(Collider2D& self, Collider2D& other, const Event& e, bool selfIsLo) {
    const Side& selfSide = selfIsLo ? e.pair.lo : e.pair.hi;
    const Side& otherSide = selfIsLo ? e.pair.hi : e.pair.lo;

    // The receivers are the behaviours on the collider's object and on its body's object,
    // disabled ones included; the list is taken before any of them runs. A behaviour whose type
    // leaves this hook at Behaviour's empty default would do nothing with the call and is passed
    // over, so a crowd pressing together costs only the scripts that listen.
    const std::uint8_t hook = HookBit(e.pair.trigger, e.kind);
    receivers_.clear();
    auto collect = [this, hook](const GameObject& o) {
        for (int i = 0; i < o.componentCount(); ++i) {
            Component& c = o.GetComponentAt(i);
            if (c.isBehaviour() && ((c.type().contactHooks & hook) || PhysicsWorld::legacyPaths)) receivers_.push_back(static_cast<Behaviour*>(&c));
        }
    };
    const GameObject& own = self.gameObject();
    const Rigidbody2D* rb = self.attachedRigidbody();
    const GameObject* bodyObject = rb && &rb->gameObject() != &own ? &rb->gameObject() : nullptr;
    if (!PhysicsWorld::legacyPaths && !((own.contactHooks() | (bodyObject ? bodyObject->contactHooks() : 0)) & hook)) return;
    collect(own);
    if (bodyObject) collect(*bodyObject);
    if (receivers_.empty()) return;

    Collision2D collision;
    if (!e.pair.trigger) {
        // Stored from the lower id's side; the receiving side sees the normal pointing at itself.
        const float toSelf = selfIsLo ? -1.0f : 1.0f;
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.otherCollider = &self;
        collision.otherRigidbody = self.attachedRigidbody();
        const Contact& c = contacts_[static_cast<size_t>(e.contact)];
        collision.relativeVelocity = selfIsLo ? c.relativeVelocity : -c.relativeVelocity;
        collision.normal = c.normal * toSelf;
        collision.contactCount = c.count;
        for (int i = 0; i < c.count; ++i) {
            collision.contacts[static_cast<size_t>(i)] = c.points[static_cast<size_t>(i)];
            collision.contacts[static_cast<size_t>(i)].normal = c.points[static_cast<size_t>(i)].normal * toSelf;
        }
    }

    const int kind = static_cast<int>(e.kind);
    for (size_t r = 0; r < receivers_.size(); ++r) {
        if (!InPlay(&self, selfSide) || !InPlay(&other, otherSide)) return;
        Behaviour& b = *receivers_[r];
        if (b.IsDestroying() || !b.gameObject().activeInHierarchy()) continue;
        try {
            if (e.pair.trigger) {
                switch (e.kind) {
                    case EventKind::Enter: b.OnTriggerEnter2D(other); break;
                    case EventKind::Stay: b.OnTriggerStay2D(other); break;
                    case EventKind::Exit: b.OnTriggerExit2D(other); break;
                }
            } else {
                switch (e.kind) {
                    case EventKind::Enter: b.OnCollisionEnter2D(collision); break;
                    case EventKind::Stay: b.OnCollisionStay2D(collision); break;
                    case EventKind::Exit: b.OnCollisionExit2D(collision); break;
                }
            }
        } catch (const std::exception& ex) {
            LogError("{} of {} on '{}' threw: {}", HookName(e.pair.trigger, kind), b.type().name, b.gameObject().Path(),
                     ex.what());
        } catch (...) {
            LogError("{} of {} on '{}' threw", HookName(e.pair.trigger, kind), b.type().name, b.gameObject().Path());
        }
    }
}

}  // namespace engine
