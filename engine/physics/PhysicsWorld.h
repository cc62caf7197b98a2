#pragma once
// The Box2D world of one Runtime, as a frame module. It owns every Box2D object; colliders and
// bodies hold only pointers into it, which it clears when they leave. Game code goes through
// Physics2D, Collider2D and Rigidbody2D; this class is the engine side of them.
//
// One fixed step: pending transform writes and shape edits pushed into Box2D, forces and moves
// applied, b2World::Step, poses written back to the transforms, touching pairs compared, and the
// physics hooks delivered. Box2D never calls game code: its contact listener is unused.
//
// Box2D holds the solid shapes only. Every shape, solid or trigger, is also in the PieceIndex,
// which answers the queries and casts and from which the trigger pairs are found.
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PieceIndex.h"
#include "engine/physics/Rigidbody2D.h"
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
    // The content physics table: a resource of this name, else read from this content file.
    static constexpr const char* kLayerTableName = "PhysicsLayers";
    static constexpr const char* kLayerTableFile = "physics/layers.json";

    // Runs the step and contact delivery the way they ran before their faster forms (time-of-impact
    // for every dynamic body, delivery to every behaviour, every trigger looked up at every step),
    // so a benchmark can print both figures in one run. Not for the game.
    static inline bool legacyPaths = false;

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
    static const PhysicsLayerTable& ContentLayerTable();
    const PhysicsLayerTable& layers() const { return layers_; }
    void SetLayerTable(const PhysicsLayerTable& table);
    bool LayersCollide(int a, int b) const;
    // Re-filters the fixtures on both layers, so pairs that stop passing end with an Exit.
    void SetLayersCollide(int a, int b, bool collide);

    // Pushes pending transform writes, attachment changes and shape edits into Box2D. Only what
    // changed since the last sync is visited: transforms tell the world when they are written.
    void Sync();

    void OverlapCircle(const b2Vec2& centre, float radius, const ContactFilter2D& filter,
                       std::vector<Collider2D*>& out);
    void OverlapCollider(Collider2D& self, const ContactFilter2D& filter, std::vector<Collider2D*>& out);
    RaycastHit2D Cast(const b2Vec2& a, const b2Vec2& b, std::uint32_t layerMask);

    std::size_t colliderCount() const { return slots_.size(); }
    std::size_t bodyCount() const { return bodies_.size(); }
    // Box2D's own timings of its last step, for the benches. Box2D leaves the time-of-impact
    // figure of the last step that had the pass; here it is zero for a step without it.
    b2Profile box2dProfile() const {
        b2Profile p = world_.GetProfile();
        if (!world_.GetContinuousPhysics()) p.solveTOI = 0.0f;
        return p;
    }
    // Box2D's own step time summed over every step of this world, in milliseconds (its timings
    // are taken anyway; this only adds them up).
    double box2dStepTotalMs() const { return box2dStepTotalMs_; }
    int contactCount() const { return world_.GetContactCount(); }
    // The pairs the engine follows (touching, with a listener), and the trigger candidates kept.
    std::size_t touchingPairCount() const { return contacts_.pairCount(); }
    std::size_t triggerCandidateCount() const { return legacyPaths ? 0 : index_.candidateCount(); }

    static b2BodyType BodyTypeOf(RigidbodyType2D type);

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
    // On the collider's body, or its own static one, which must exist.
    void BuildFixtures(Collider2D& c, const Affine2D& frame, const Vector2& scale);
    // Re-fits the collider's boxes in the PieceIndex after its body moved.
    void RefreshPieces(const Collider2D& c, const b2Vec2& displacement);
    void RefreshPieces(const Rigidbody2D& rb, const b2Vec2& displacement);
    Rigidbody2D* FindBody(const Collider2D& c) const;
    // In the world, with a simulated body if it has one: visible to queries and pairs.
    static bool Participates(const Collider2D& c) {
        if (!c.InWorld() || !c.IsLive()) return false;
        const Rigidbody2D* rb = c.state_->body;
        return !rb || rb->def_.simulated;
    }
    static bool Passes(const Collider2D& c, const ContactFilter2D& filter);
    // Appends the colliders passing the filter whose fixtures in `box` lie within touching
    // distance of the shape, leaving out `self` and fixtures on `ownBody`.
    void QueryShape(const b2Shape& shape, const b2Transform& xf, const b2AABB& box, const Collider2D* self,
                    const b2Body* ownBody, const ContactFilter2D& filter, std::vector<Collider2D*>& out);
    void Refilter(Collider2D& c);
    void RefilterAll();

    // Sync lists.
    static void PoseWritten(Transform& t);
    void QueueCollider(Collider2D& c);
    void QueueBody(Rigidbody2D& rb);
    void MarkMassDirty(Rigidbody2D& rb);
    // A transform is watched while any collider or body on its object is in the world; its record
    // lists them, so a write queues them without a search through the object's components.
    void Watch(Transform& t, Collider2D* collider, Rigidbody2D* body);
    void Unwatch(Transform& t, const Component& part);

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
    // Parks a simulated body with no solid shape, or brings a parked one back into the solver.
    void UpdateParking(Rigidbody2D& rb);
    void Unpark(Rigidbody2D& rb);
    // Whether the body's b2Body lives in the idle world, out of Box2D's step altogether.
    bool Idle(const b2Body* b) const { return b && b->GetWorld() == &idle_; }
    // Whether every enabled collider that will attach to a body just made is a trigger (and
    // there is one): such a body starts in the idle world.
    bool BornIdle(Rigidbody2D& rb);
    // Moves the body's b2Body into `home`, its state kept, and rebuilds the shapes of its
    // colliders on it (except `building`'s, which is being built).
    void Rehome(Rigidbody2D& rb, b2World& home, const Collider2D* building);
    // Brings every body and trigger body out of the idle world, for the older paths.
    void LeaveIdleWorld();
    // b2Body::SetTransform, noting a placed idle body (see FixedStep).
    void Place(b2Body& b, const b2Vec2& p, float angle);
    // Moves a parked body through one step as Box2D's island solver would move a body that
    // touches nothing.
    void StepParked(Rigidbody2D& rb, float h);
    void WriteBack(Rigidbody2D& rb);
    // Marks every collider in the body object's subtree for re-attachment at the next sync.
    void ReattachSubtree(Rigidbody2D& rb);

    b2World world_;
    // Never stepped: it holds the Box2D bodies of shapes Box2D has no work for, the parked bodies
    // that never carried a solid shape and the static bodies of lone triggers. Box2D walks every
    // body in its world several times a step, enabled or not, and these were most of a crowd.
    b2World idle_;
    // By body index: it has carried a solid fixture in world_. Such a body parks in place, so it
    // keeps its place in Box2D's body list, which orders the solver's work.
    std::vector<std::uint8_t> carriedSolid_;
    // An idle body was placed since the last step; the beacon, a bare static body, is placed in
    // world_ in its stead.
    bool idlePlaced_ = false;
    b2Body* beacon_ = nullptr;
    Filter filter_;
    PhysicsLayerTable layers_;
    PhysicsLayerTable live_;  // the running scene's matrix
    // Colliders in the world, with what contact bookkeeping reads of them kept side by side:
    // walking thousands of contacts a step, a dense table beats visiting every collider. A
    // fixture's user data is its collider's slot + 1.
    struct ColliderSlot {
        Collider2D* collider = nullptr;
        std::uint64_t id = 0;
        ObjectHandle handle;
        std::uint32_t session = 0;
    };
    Collider2D* ColliderOf(b2Fixture* f) const {
        const uintptr_t slot = f->GetUserData().pointer;
        return slot ? slots_[slot - 1].collider : nullptr;
    }
    void BumpSession(Collider2D& c);

    std::vector<ColliderSlot> slots_;
    // By slot: the transform's rotation and linear part when the collider's fixtures were built,
    // which with its position alone changed since place them the same on a body of its object,
    // or on a collider's own static body at that position and the angle they give.
    struct BuiltPose {
        Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};  // matches no rotation until a build
        float linear[9] = {};
        float angle = 0.0f;  // PlaneAngle of the transform then, radians
        bool Same(const Transform& t) const;
        void Take(const Transform& t);
    };
    std::vector<BuiltPose> builtPoses_;
    std::vector<Rigidbody2D*> bodies_;
    ContactTracker contacts_;
    std::vector<ObjectHandle> pendingBodies_;
    std::vector<ObjectHandle> pendingColliders_;
    std::vector<ObjectHandle> pendingMass_;
    std::vector<ShapePiece> pieces_;
    PieceIndex index_;
    // The record of a watched transform (see Transform::poseWatch): number n is watches_[n - 1].
    // Its parts are in component order, the order a write has always queued them in.
    struct WatchedPart {
        Collider2D* collider = nullptr;
        Rigidbody2D* body = nullptr;
    };
    struct WatchRecord {
        Transform* transform = nullptr;  // null while free
        std::vector<WatchedPart> parts;
    };
    WatchRecord* RecordOf(const Transform& t) {
        return const_cast<WatchRecord*>(static_cast<const PhysicsWorld*>(this)->RecordOf(t));
    }
    const WatchRecord* RecordOf(const Transform& t) const {
        const std::uint32_t n = t.poseWatch();
        if (n == 0 || n > watches_.size()) return nullptr;
        const WatchRecord& r = watches_[n - 1];
        return r.transform == &t ? &r : nullptr;
    }
    std::vector<WatchRecord> watches_;
    std::vector<std::uint32_t> freeWatches_;
    float lastStep_ = 0.0f;
    double box2dStepTotalMs_ = 0.0;
    std::vector<Collider2D*> scratchColliders_;
    std::vector<Collider2D*> rehomed_;
    bool syncing_ = false;
    bool stepping_ = false;
    // The transform the write-back is moving to its body's pose: its own notice is the body's.
    const Transform* writingBackOf_ = nullptr;
    // The world transforms report to: the newest one, as with Runtimes.
    static inline PhysicsWorld* watching_ = nullptr;
    PhysicsWorld* previousWatching_ = nullptr;
};

}  // namespace engine
