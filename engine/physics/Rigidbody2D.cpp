/*
 * Keeps a body's settings in def_ and its motion in state_, and passes changes on to the Box2D
 * body when there is one, so settings and velocities can also be set without it. Numeric setters
 * refuse unusable values through Accept. Velocity and pose are read from Box2D while a body
 * exists, otherwise from the stored state or the transform. MovePosition, MoveRotation and
 * continuous forces are only recorded here for a step to use, while SetPosition and SetRotation
 * write the transform and then have the world teleport the body.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/StateHash.h"

namespace engine {

namespace {

bool Finite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Game code passes speeds and angles computed from divisions; a NaN there would poison Box2D's
// broad phase, so it is refused once per field and the old value kept.
bool Accept(bool ok, const char* field, const Rigidbody2D& rb) {
    if (!ok) {
        LogWarningOnce(std::string("Rigidbody2D.") + field, "Rigidbody2D {} on '{}' is not a usable number; kept the old value",
                       field, rb.gameObject().Path());
    }
    return ok;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (state_->world) state_->world->BodyRemoved(*this);
}

// Unlike the setters, which warn and keep the old value, this silently puts defaults in place of
// bad values: a mass of 0 or NaN becomes 1. Drag may be 0, and the gravity scale may be negative.
void Rigidbody2D::SanitiseDef() {
    Rigidbody2D::Def defaults;
    if (!(std::isfinite(def_.mass) && def_.mass > 0.0f)) def_.mass = defaults.mass;
    if (!(std::isfinite(def_.linearDrag) && def_.linearDrag >= 0.0f)) def_.linearDrag = defaults.linearDrag;
    if (!(std::isfinite(def_.angularDrag) && def_.angularDrag >= 0.0f)) def_.angularDrag = defaults.angularDrag;
    if (!std::isfinite(def_.gravityScale)) def_.gravityScale = defaults.gravityScale;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    // Setting the current type again leaves velocity and pending force alone.
    if (type == def_.bodyType) return;
    def_.bodyType = type;
    // Drops what AddForce gathered, which would otherwise wait and act once the body is Dynamic
    // again.
    if (type != RigidbodyType2D::Dynamic) {
        state_->pendingForce = Vector2::zero;
    }
    if (type == RigidbodyType2D::Kinematic || type == RigidbodyType2D::Static) {
        // A body frozen by switching to Kinematic must stay where it is.
        state_->velocity = Vector2::zero;
        state_->angularVelocity = 0.0f;
    }
    if (b2Body* b = state_->body) {
        b->SetType(PhysicsWorld::BodyTypeOf(type));
        // Box2D's SetType zeroes velocities only for static bodies, so a kinematic one would keep
        // drifting without this.
        if (type != RigidbodyType2D::Dynamic) {
            b->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            b->SetAngularVelocity(0.0f);
        }
        // SetType also recomputes the mass from the fixtures, so the configured mass has to be
        // applied again afterwards.
        state_->world->ApplyMass(*this);
    }
}

void Rigidbody2D::SetMass(float mass) {
    if (!Accept(std::isfinite(mass) && mass > 0.0f, "mass", *this)) return;
    def_.mass = mass;
    if (state_->body) state_->world->ApplyMass(*this);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    if (!Accept(std::isfinite(drag) && drag >= 0.0f, "linearDrag", *this)) return;
    def_.linearDrag = drag;
    if (b2Body* b = state_->body) b->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!Accept(std::isfinite(drag) && drag >= 0.0f, "angularDrag", *this)) return;
    def_.angularDrag = drag;
    if (b2Body* b = state_->body) b->SetAngularDamping(drag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!Accept(std::isfinite(scale), "gravityScale", *this)) return;
    def_.gravityScale = scale;
    if (b2Body* b = state_->body) b->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    if (freeze == def_.freezeRotation) return;
    def_.freezeRotation = freeze;
    if (b2Body* b = state_->body) {
        // Box2D clears the spin and recomputes the mass from the fixtures here, which is why
        // ApplyMass follows.
        b->SetFixedRotation(freeze);
        state_->world->ApplyMass(*this);
    }
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
    def_.collisionDetection = mode;
    // Box2D sweeps ordinary dynamic bodies against static ones anyway; the bullet flag extends
    // this to other dynamic bodies.
    if (b2Body* b = state_->body) b->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == def_.simulated) return;
    // Stored before the world is told, since the call passes only the body and not the new value.
    def_.simulated = simulated;
    if (state_->world) state_->world->BodySimulatedChanged(*this);
}

Vector2 Rigidbody2D::velocity() const {
    // Box2D changes the velocity as it steps, so the stored copy may be stale while a body exists.
    if (const b2Body* b = state_->body) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return state_->velocity;
}

void Rigidbody2D::SetVelocity(const Vector2& v) {
    if (!Accept(Finite(v), "velocity", *this)) return;
    if (!Movable()) return;
    state_->velocity = v;
    if (b2Body* b = state_->body) b->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
    // Both sources hold radians per second; degrees exist only at the public interface.
    float w = state_->body ? state_->body->GetAngularVelocity() : state_->angularVelocity;
    return w * Mathf::Rad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degPerSecond) {
    if (!Accept(std::isfinite(degPerSecond), "angularVelocity", *this)) return;
    // Box2D turns a fixed-rotation body by any angular velocity it is given.
    if (!Movable() || def_.freezeRotation) return;
    state_->angularVelocity = degPerSecond * Mathf::Deg2Rad;
    if (b2Body* b = state_->body) b->SetAngularVelocity(state_->angularVelocity);
}

Vector2 Rigidbody2D::position() const {
    // A transform written since the last step is where the body is about to be.
    if (state_->world) state_->world->SyncBody(const_cast<Rigidbody2D&>(*this));
    if (const b2Body* b = state_->body) return {b->GetPosition().x, b->GetPosition().y};
    return Vector2(transform().position());
}

void Rigidbody2D::SetPosition(const Vector2& p) {
    if (!Accept(Finite(p), "position", *this)) return;
    Transform& t = transform();
    const Vector3 old = t.position();
    // Physics is planar, so the object keeps its depth: (3, 4) applied at (1, 2, 5) gives (3, 4,
    // 5). The transform is written first because Teleport is handed no pose.
    t.SetPosition(Vector3(p.x, p.y, old.z));
    if (state_->world) state_->world->Teleport(*this);
}

float Rigidbody2D::rotation() const {
    if (state_->world) state_->world->SyncBody(const_cast<Rigidbody2D&>(*this));
    if (const b2Body* b = state_->body) return b->GetAngle() * Mathf::Rad2Deg;
    return PhysicsWorld::PlaneAngle(transform()) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetRotation(float deg) {
    if (!Accept(std::isfinite(deg), "rotation", *this)) return;
    // Both angles are in radians, the current one and then the target, so 90 degrees is passed as
    // about 1.571.
    PhysicsWorld::TurnTo(transform(), PhysicsWorld::PlaneAngle(transform()), deg * Mathf::Deg2Rad);
    if (state_->world) state_->world->Teleport(*this);
}

void Rigidbody2D::MovePosition(const Vector2& p) {
    if (!Accept(Finite(p), "MovePosition target", *this)) return;
    // A separate flag is needed because (0, 0) is a valid target. A second call before the step
    // replaces the first target.
    state_->hasMove = true;
    state_->moveTarget = p;
}

void Rigidbody2D::MoveRotation(float deg) {
    if (!Accept(std::isfinite(deg), "MoveRotation angle", *this)) return;
    state_->hasMoveRotation = true;
    state_->moveRotationTarget = deg * Mathf::Deg2Rad;
}

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    if (!Accept(Finite(force), "force", *this)) return;
    // A force given while there is no Box2D body is dropped, whereas a velocity set then is kept.
    if (def_.bodyType != RigidbodyType2D::Dynamic || !state_->body) return;
    if (mode == ForceMode2D::Force) {
        // Forces add up: (1, 0) and then (2, 3) leave (3, 3) pending.
        state_->pendingForce += force;
        return;
    }
    // The impulse is divided by the mass at once, so a waiting mass change must land first: an
    // impulse of 6 gives 3 at mass 2 but 6 at mass 1.
    if (state_->massDirty) state_->world->ApplyMass(*this);
    state_->body->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::WriteState(StateHash& h) const {
    // The getter picks Box2D's value or the stored one, so bodies with and without a Box2D body
    // are both covered. The pending force is added because it will alter later motion that equal
    // velocities do not reveal.
    const Vector2 v = velocity();
    h.Add(static_cast<int>(def_.bodyType));
    h.Add(v.x);
    h.Add(v.y);
    h.Add(angularVelocity());
    h.Add(state_->pendingForce.x);
    h.Add(state_->pendingForce.y);
}

// Uses Get() because state_->world starts out null.
void Rigidbody2D::OnLiveChanged(bool live) { PhysicsWorld::Get().BodyLiveChanged(*this, live); }

void Rigidbody2D::OnTeardown() {
    if (state_->world) state_->world->BodyRemoved(*this);
}

}  // namespace engine
