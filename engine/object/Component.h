#pragma once
// The base of everything attached to a GameObject.
//
// Game scripts derive from Behaviour (the lifecycle hooks live there). Engine components
// (colliders, bodies, renderers, audio sources, canvases) derive from Component, or from Behaviour
// when they want the game-visible hooks too, and use the engine hooks below, which run whatever
// the game-visible lifecycle does:
//   OnAttached()        right after the component joins its object (a Def is already applied),
//                       before any Awake; the place to create engine-side state.
//   OnLiveChanged(b)    "live" = object active in hierarchy AND enabled AND not destroy-pending;
//                       called on every change, so a collider leaves the world at the mark.
//   OnLayerChanged()    the object's layer was set to a different value.
//   OnTeardown()        the end-of-frame teardown is about to free this component; its handle is
//                       already empty. Drop engine-side state here (or in the destructor).
//   OnCopiedFrom(p)     this component was just copied from prototype p by Instantiate; the
//                       copy constructor already ran (Refs inside the copied tree are remapped).
//
// Copies: Instantiate copies each component with its copy constructor, so fields come along by
// themselves. State that must not be copied (a physics body, an audio channel, a routine) lives in
// a NotCopied<T> member, which default-constructs in a copy, or is reset in OnCopiedFrom. The base
// copy constructor copies only `enabled`.
//
// Definition structs: a component may declare `struct Def { ... defaults ... };` and either an
// `explicit T(const Def&)` constructor or a `void Apply(const Def&)` member. Then
// `obj.AddComponent<T>({.radius = 0.3f})` applies it before OnAttached and Awake.
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

class GameObject;
class StateHash;
class Transform;
struct ComponentType;

// dynamic_cast<T*>(c) for a component, answered from a table after the first time a component's
// type was asked for T (see below); c may be null, unattached or torn down.
template <typename T>
T* ComponentCast(Component* c);
template <typename T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<const T>(const_cast<Component*>(c));
}

// A member that is never copied: a copy starts from T's default value.
template <typename T>
class NotCopied {
public:
    NotCopied() = default;
    NotCopied(const NotCopied&) : value_() {}
    NotCopied& operator=(const NotCopied&) { return *this; }
    NotCopied(NotCopied&&) = default;
    NotCopied& operator=(NotCopied&&) = default;
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }
    T& get() { return value_; }
    const T& get() const { return value_; }

private:
    T value_{};
};

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    // False between construction and attaching to an object.
    bool attached() const { return gameObject_ != nullptr; }
    // Read from the component itself: almost every component asks this every frame, and going
    // through the object cost a call and a read of memory the caller seldom has at hand.
    Transform& transform() const { return *transform_; }
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    // On an active object this runs OnEnable or OnDisable before it returns.
    void SetEnabled(bool on);
    bool IsLive() const { return live_; }
    // Whether this is a Behaviour, for engine code that walks an object's components per event.
    bool isBehaviour() const { return isBehaviour_; }
    // Declaration order for scene objects, creation order otherwise.
    uint64_t creationIndex() const { return creationIndex_; }
    const ComponentType& type() const { return *type_; }

    // Adds the fields that matter for determinism checks to the world digest (engine components
    // override it: body velocity, animation time, ...).
    virtual void WriteState(StateHash& h) const { (void)h; }

    template <typename T>
    Ref<T> Self() {
        return Ref<T>(ComponentCast<T>(this));
    }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    bool TryGetComponent(T*& out) const;

protected:
    Component() = default;
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;

    virtual void OnAttached() {}
    virtual void OnLiveChanged(bool live) { (void)live; }
    virtual void OnLayerChanged() {}
    virtual void OnTeardown() {}
    virtual void OnCopiedFrom(const Component& prototype) { (void)prototype; }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Behaviour;
    friend class Transform;
    friend class TemplateCopier;
    template <typename T>
    friend T* ComponentCast(Component* c);

    // Holds the object's layout until this component is freed (see GameObject::HoldLayout).
    void OnHandleReleased() override;

    GameObject* gameObject_ = nullptr;
    // The object's transform, set with gameObject_ (an object's transform never changes).
    Transform* transform_ = nullptr;
    const ComponentType* type_ = nullptr;
    uint64_t creationIndex_ = 0;
    int order_ = 0;           // ExecutionOrder(), read once when attached
    bool enabled_ = true;
    bool live_ = false;
    bool awoken_ = false;      // Awake has run
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startPending_ = false;
    bool tornDown_ = false;
    bool isBehaviour_ = false;
    bool isTransform_ = false;
    bool holdsLayout_ = false;
};

// What AddComponent learns about a type at compile time: how to copy it, and which per-frame
// hooks it overrides (so the frame never calls an empty Update).
struct ComponentType {
    enum Hooks : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
    const char* name = "Component";
    Component* (*clone)(const Component&) = nullptr;
    uint8_t hooks = 0;
    // PointerHandler hooks the type overrides (PointerHandler::Hook bits).
    uint16_t pointerHooks = 0;
    // Contact hooks the type overrides: bit (trigger ? 3 : 0) + kind, kind 0 Enter, 1 Stay, 2 Exit;
    // bit 6 is OnParticleCollision. Contact delivery passes over behaviours without the bit.
    uint8_t contactHooks = 0;
    // The type itself, and a dense number for it (index into the cast tables below).
    const std::type_info* info = nullptr;
    uint32_t id = UINT32_MAX;

    template <typename T>
    static const ComponentType& Of();
};

// ---- cast tables ----
//
// A component's type record names its most-derived type, and for one most-derived type the cast
// from its Component subobject to a requested T either always fails or always lands the same
// number of bytes away. So the first dynamic_cast of a type to T is remembered in T's table, at
// the type's id, and every later one is a table read. The table is used only while the record is
// sure to describe the object: after it is attached (the constructors have finished) and before
// teardown (no destructor has begun); otherwise dynamic_cast answers. Ambiguous, private and
// failing casts are remembered as failures, exactly as dynamic_cast reported them.
//
// Components belong to the main thread (platform threads never touch them), so the tables take
// no lock.
namespace detail {

inline constexpr int32_t kCastUnknown = INT32_MIN;
inline constexpr int32_t kCastFails = INT32_MIN + 1;

// Trivially destructible on purpose: a static destructor may still look a component up at exit.
struct CastTable {
    int32_t* offsets = nullptr;
    uint32_t size = 0;
};
template <typename T>
inline CastTable castTable;

uint32_t NextComponentTypeId();
// Stores what dynamic_cast answered for c's type (result null = fails).
void RememberCast(CastTable& table, const Component& c, const ComponentType& type, const void* result);

}  // namespace detail

template <typename T>
T* ComponentCast(Component* c) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_convertible_v<Component*, U*>) {
        return c;
    } else {
        if (!c) return nullptr;
        const ComponentType* type = c->tornDown_ ? nullptr : c->type_;
        if (!type) return dynamic_cast<T*>(c);
        const detail::CastTable& table = detail::castTable<U>;
        if (type->id < table.size) {
            const int32_t offset = table.offsets[type->id];
            if (offset > detail::kCastFails) return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
            if (offset == detail::kCastFails) return nullptr;
        }
        U* result = dynamic_cast<U*>(c);
        detail::RememberCast(detail::castTable<U>, *c, *type, result);
        return result;
    }
}

}  // namespace engine
