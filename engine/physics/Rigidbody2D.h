#pragma once
// A body in the physics world. Its colliders are those on its object and on descendants with no
// nearer Rigidbody2D. While its object is inactive it is out of the simulation, and its velocity
// and pending forces are cleared. Writing its object's transform teleports it before the next
// query or step.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class CollisionDetectionMode2D { Discrete, Continuous };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D final : public Component {
public:
    struct Def {
        RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
        float mass = 1.0f;
        float linearDrag = 0.0f;
        float angularDrag = 0.05f;
        float gravityScale = 1.0f;
        bool freezeRotation = false;
        CollisionDetectionMode2D collisionDetection = CollisionDetectionMode2D::Discrete;
        bool simulated = true;
    };

    Rigidbody2D() = default;
    explicit Rigidbody2D(const Def& def) : def_(def) { SanitiseDef(); }
    Rigidbody2D(const Rigidbody2D& o) : Component(o), def_(o.def_) {}
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return def_.bodyType; }
    // Switching to Kinematic keeps the pose and zeroes both velocities; Kinematic and Static
    // bodies ignore forces.
    void SetBodyType(RigidbodyType2D type);
    float mass() const { return def_.mass; }
    void SetMass(float mass);
    float linearDrag() const { return def_.linearDrag; }
    void SetLinearDrag(float drag);
    float angularDrag() const { return def_.angularDrag; }
    void SetAngularDrag(float drag);
    float gravityScale() const { return def_.gravityScale; }
    void SetGravityScale(float scale);
    bool freezeRotation() const { return def_.freezeRotation; }
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode2D collisionDetection() const { return def_.collisionDetection; }
    void SetCollisionDetection(CollisionDetectionMode2D mode);
    // A body that is not simulated takes its colliders out of the world, silently.
    bool simulated() const { return def_.simulated; }
    void SetSimulated(bool simulated);

    Vector2 velocity() const;
    void SetVelocity(const Vector2& v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degPerSecond);
    Vector2 position() const;
    // Teleports the body and its object.
    void SetPosition(const Vector2& p);
    // Degrees, counter-clockwise.
    float rotation() const;
    void SetRotation(float deg);

    // Moves the body to p over the next step. A Dynamic body moves with its own velocity plus
    // the move, stopped by walls and solid bodies, and afterwards keeps only its own velocity;
    // a Kinematic one lands on p exactly.
    void MovePosition(const Vector2& p);
    void MoveRotation(float deg);
    // Force: accumulated and applied over the next step (dv = F h / m), kept while frames pass
    // with no step. Impulse: dv = F / m at once.
    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);

    void WriteState(StateHash& h) const override;

protected:
    void OnLiveChanged(bool live) override;
    void OnTeardown() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend class ContactTracker;

    struct State {
        PhysicsWorld* world = nullptr;
        b2Body* body = nullptr;
        // Its object's, which an object keeps for life: the write-back reaches thousands a step.
        Transform* transform = nullptr;
        std::vector<Collider2D*> colliders;  // attached, in attachment order
        std::uint64_t poseStamp = 0;         // transform stamp the body was last placed from
        Vector2 writtenPosition;             // what the last write-back put in the transform
        float writtenAngle = 0.0f;           // radians
        Vector2 velocity;                    // kept while there is no Box2D body
        float angularVelocity = 0.0f;        // radians per second, likewise
        Vector2 pendingForce;
        bool hasMove = false;
        Vector2 moveTarget;
        bool hasMoveRotation = false;
        float moveRotationTarget = 0.0f;     // radians
        // Saved across a step that carries a move, to restore the body's own motion.
        Vector2 ownVelocity;
        float ownAngularVelocity = 0.0f;
        Vector2 stepVelocity;                // going into the last step, for collision reports
        bool massDirty = false;
        bool queued = false;                 // waiting in the world's sync list
        // Simulated but kept out of Box2D's solver: it has no solid shape, so the engine moves it
        // itself (PhysicsWorld::StepParked). Its Box2D body is disabled meanwhile.
        bool parked = false;
        Vector2 stepForce;                   // the force the last step applied, for a parked body
        int index = -1;                      // in the world's body list
    };

    void SanitiseDef();
    bool Movable() const { return def_.bodyType != RigidbodyType2D::Static; }

    Def def_;
    NotCopied<State> state_;
};

}  // namespace engine
