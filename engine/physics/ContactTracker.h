#pragma once
// The engine's own set of touching collider pairs. After each step it is rebuilt, the solid pairs
// from Box2D's contact list (with Box2D's manifold) and the pairs with a trigger from the world's
// PieceIndex (the 0.01 test on the core geometry), and compared with the set of the step before;
// the differences become Enter, Stay and Exit events, delivered in ascending (lower id, higher id)
// order.
//
// A pair only exits while both colliders are still in the world as they were when it entered.
// A collider that left (deactivated, disabled, destroyed, its body removed) or changed kind ends
// its pairs silently, so no callback reaches an object in mid-teardown.
#include <box2d/b2_math.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Collision2D.h"
#include "engine/object/ObjectRegistry.h"

class b2Contact;

namespace engine {

class Behaviour;
class Collider2D;
class PhysicsWorld;

class ContactTracker {
public:
    // Compares the pairs touching after this step with those of the step before.
    void Update(PhysicsWorld& world);
    // Sends the events found by the last Update.
    void Deliver();
    void Clear();

    std::size_t pairCount() const { return pairs_.size(); }

private:
    enum class EventKind : std::uint8_t { Enter, Stay, Exit };

    struct Side {
        ObjectHandle handle;
        std::uint64_t id = 0;
        std::uint32_t session = 0;
    };

    struct Pair {
        Side lo, hi;
        bool trigger = false;
    };

    // A touching pair seen in this step's contact list.
    struct Touch {
        std::uint64_t loId = 0, hiId = 0;
        std::uint32_t loSlot = 0, hiSlot = 0;
        b2Contact* contact = nullptr;
        bool trigger = false;
        bool loIsA = true;  // lo owns the contact's fixture A
    };

    // What a solid pair's hooks report, from the lower id's side: normal from lo toward hi,
    // velocity of hi relative to lo.
    struct Contact {
        Vector2 normal;
        Vector2 relativeVelocity;
        std::array<ContactPoint2D, Collision2D::kMaxContacts> points{};
        int count = 0;
    };

    struct Event {
        Pair pair;
        EventKind kind = EventKind::Stay;
        int contact = -1;  // into contacts_, for solid pairs
    };

    static bool Before(const Side& a1, const Side& b1, const Side& a2, const Side& b2) {
        return a1.id != a2.id ? a1.id < a2.id : b1.id < b2.id;
    }
    static Collider2D* Resolve(const Side& side);
    static Vector2 ImpactVelocity(const Collider2D& c);
    // Still enabled on an active, live object, and in the world as it was when the pair began.
    static bool InPlay(const Collider2D* c, const Side& side);
    // The ComponentType::contactHooks bit of an event.
    static std::uint8_t HookBit(bool trigger, EventKind kind);
    static constexpr std::uint8_t kCollisionHooks = 0x07;
    static constexpr std::uint8_t kTriggerHooks = 0x38;
    // The hooks the behaviours of each collider's object and body object override, by world slot.
    void GatherHooks(const PhysicsWorld& world);
    // Whether a behaviour on either side overrides one of the hooks in `bits`. Pairs and events
    // nobody listens to are not recorded: their contact points would be worked out for nothing.
    bool Listened(std::uint32_t loSlot, std::uint32_t hiSlot, std::uint8_t bits) const;
    template <class Add>
    void FindTriggerTouches(PhysicsWorld& world, Add& add);
    void AddEvent(const PhysicsWorld& world, const Pair& pair, EventKind kind, const Touch* first, const Touch* last);
    void DeliverTo(Collider2D& self, Collider2D& other, const Event& e, bool selfIsLo);

    std::vector<Pair> pairs_;
    std::vector<Pair> next_;
    std::vector<Touch> touches_;
    std::vector<Event> events_;
    std::vector<Contact> contacts_;
    std::vector<Behaviour*> receivers_;
    std::vector<std::uint8_t> hooks_;
    std::uint8_t anyHooks_ = 0;  // the union of hooks_
    bool candidatesKept_ = false;  // the PieceIndex's trigger candidates were kept up last step
};

}  // namespace engine
