#pragma once
// The Box2D world of one Runtime, as a frame module. It owns every Box2D object; colliders and
// bodies hold only pointers into it, which it clears when they leave. Game code goes through
// Physics2D, Collider2D and Rigidbody2D; this class is the engine side of them.
//
// One fixed step: pending transform writes and shape edits pushed into Box2D, forces and moves
// applied, b2World::Step, poses written back to the transforms, touching pairs compared, and the
// physics hooks delivered. Box2D never calls game code: its contact listener is unused.
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/ShapePiece.h"
#include "engine/runtime/RuntimeModule.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;
struct ContactFilter2D;
struct RaycastHit2D;

class PhysicsWorld final : public RuntimeModule {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current Runtime's world, made on first use.
    static PhysicsWorld& Get();
    // Null when no Runtime is running.
    static PhysicsWorld* Current();

    int ModuleOrder() const override { return 100; }
    const char* ModuleName() const override { return "physics"; }
    void FixedStep(float h) override;
    void OnSceneUnloaded(const std::string& name) override;

    // The layer names and the matrix every scene starts from.
    const PhysicsLayerTable& layers() const { return layers_; }
    void SetLayerTable(const PhysicsLayerTable& table);
    bool LayersCollide(int a, int b) const;
    // Re-filters the fixtures on both layers, so pairs that stop passing end with an Exit.
    void SetLayersCollide(int a, int b, bool collide);

    // Pushes pending transform writes, attachment changes and shape edits into Box2D.
    void Sync();

    void OverlapCircle(const b2Vec2& centre, float radius, const ContactFilter2D& filter,
                       std::vector<Collider2D*>& out);
    void OverlapCollider(Collider2D& self, const ContactFilter2D& filter, std::vector<Collider2D*>& out);
    RaycastHit2D Cast(const b2Vec2& a, const b2Vec2& b, std::uint32_t layerMask);

    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t bodyCount() const { return bodies_.size(); }

    // Pose helpers shared with the components.
    static Affine2D WorldFrame(const Transform& t);
    // The angle of the transform's right axis on the plane, in radians.
    static float PlaneAngle(const Transform& t);
    // Turns the transform on the plane from angle `from` to `to` (radians), keeping any tilt or
    // mirroring it has.
    static void TurnTo(Transform& t, float from, float to);

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class ContactTracker;

    class Filter final : public b2ContactFilter {
    public:
        explicit Filter(PhysicsWorld& world) : world_(world) {}
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    private:
        PhysicsWorld& world_;
    };

    // Collider side.
    void ColliderLiveChanged(Collider2D& c, bool live);
    void ColliderRemoved(Collider2D& c);
    void ColliderKindChanged(Collider2D& c);
    void ColliderLayerChanged(Collider2D& c);
    void Register(Collider2D& c);
    void Unregister(Collider2D& c);
    void Detach(Collider2D& c);
    void DestroyFixtures(Collider2D& c);
    void SyncCollider(Collider2D& c);
    void BuildFixtures(Collider2D& c, b2Body& body, const Affine2D& frame, const Vector2& scale);
    Rigidbody2D* FindBody(const Collider2D& c) const;
    // In the world, with a simulated body if it has one: visible to queries and pairs.
    static bool Participates(const Collider2D& c);
    static bool Passes(const Collider2D& c, const ContactFilter2D& filter);
    void Refilter(Collider2D& c);
    void RefilterAll();

    // Body side.
    void BodyLiveChanged(Rigidbody2D& rb, bool live);
    void BodyRemoved(Rigidbody2D& rb);
    void BodySimulatedChanged(Rigidbody2D& rb);
    void CreateBody(Rigidbody2D& rb);
    void DestroyBody(Rigidbody2D& rb);
    void ApplyMass(Rigidbody2D& rb);
    void Teleport(Rigidbody2D& rb);
    void SyncBody(Rigidbody2D& rb);
    void BeforeStep(Rigidbody2D& rb, float h);
    void AfterStep(Rigidbody2D& rb);
    void WriteBack(Rigidbody2D& rb);
    // Marks every collider in the body object's subtree for re-attachment at the next sync.
    void ReattachSubtree(Rigidbody2D& rb);

    b2World world_;
    Filter filter_;
    PhysicsLayerTable layers_;
    std::array<std::uint32_t, kLayerCount> matrix_{};
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    ContactTracker contacts_;
    std::vector<ShapePiece> pieces_;
    std::vector<Collider2D*> scratchColliders_;
    bool syncing_ = false;
    bool stepping_ = false;
};

}  // namespace engine
