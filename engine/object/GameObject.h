#pragma once
// A named node in a scene: a Transform, an ordered list of components, a tag, a layer and an
// active flag. Objects are made with GameObject::Create or Instantiate and live until the
// end-of-frame teardown after Destroy; keep a Ref<GameObject> to one across frames.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/PointerHandler.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {

class Scene;

struct GameObjectDef {
    Transform* parent = nullptr;
    int layer = 0;
    bool active = true;
    // Makes the transform a RectTransform (UI elements).
    bool rect = false;
    // In a scene builder: Awake during the load even while inactive (OnEnable waits for activation).
    bool wakeAtLoad = false;
};

class GameObject final : public Object {
public:
    // A new empty object in the scene being built, else the active scene; at the root unless a
    // parent is given (then in the parent's scene).
    static GameObject& Create(std::string name = "GameObject", const GameObjectDef& def = {});
    // The first active object whose path ends with the given "Root/Child" names, scene roots
    // first, then persistent ones.
    static GameObject* Find(std::string_view path);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    bool CompareTag(std::string_view t) const { return tag == t; }

    int layer() const { return layer_; }
    // 0-31; engine components hear of a change through OnLayerChanged.
    void SetLayer(int layer);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs the enable or disable walk before it returns when active-in-hierarchy changes.
    void SetActive(bool on);
    bool wakeAtLoad() const { return wakeAtLoad_; }
    // Counts the times this object has left the active hierarchy. Something bound to the object
    // for one stretch of activity (a tween) keeps the count it started with and knows it is over
    // when the count moves, even if the object was switched back on within the same frame.
    uint32_t deactivationCount() const { return deactivations_; }

    Scene& scene() const { return *scene_; }
    Transform& transform() const { return *transform_; }
    // "Root/Child/Name", for messages.
    std::string Path() const;
    Ref<GameObject> Self() { return Ref<GameObject>(this); }

    // Adds a component. On an active object, its Awake and OnEnable have run when this returns.
    template <typename T>
    T& AddComponent();
    template <typename T>
    T& AddComponent(const typename T::Def& def);

    // The first match in add order, disabled components included; T may be an interface.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // Appends every match in add order.
    template <typename T>
    void GetComponents(std::vector<T*>& out) const;
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // This object, then its descendants pre-order; inactive objects skipped unless asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // This object, then its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    int componentCount() const { return static_cast<int>(components_.size()); }
    Component& GetComponentAt(int i) const { return *components_[static_cast<std::size_t>(i)]; }
    // The contact hooks (ComponentType::contactHooks bits) some behaviour on this object
    // overrides, disabled and dying ones included; contact delivery skips an object without the bit.
    std::uint8_t contactHooks() const { return contactHooks_; }

private:
    friend class Lifecycle;
    friend class Transform;
    friend class SceneManager;
    friend class TemplateCopier;
    friend class Component;

    explicit GameObject(std::string n) : name(std::move(n)) {}
    static GameObject& CreateIn(Scene& scene, std::string name, const GameObjectDef& def);
    Component& Attach(std::unique_ptr<Component> c, const ComponentType& type);

    void RecountContactHooks();

    // The shared record of this object's component types (detail::kNoLayout: walk the list), found
    // again whenever the list's length is not the one it was found for.
    std::uint32_t CurrentLayout() const {
        return layoutCount_ == components_.size() ? layout_ : FindLayout();
    }
    std::uint32_t FindLayout() const;
    // A component of this object lost its handle and waits to be freed: while it does, the list can
    // change under a look-up (a destructor may look up its own object mid-removal), so look-ups walk.
    void HoldLayout();
    void ReleaseLayoutHold();

    std::vector<std::unique_ptr<Component>> components_;
    mutable std::uint32_t layout_ = UINT32_MAX;
    mutable std::size_t layoutCount_ = SIZE_MAX;
    std::uint32_t layoutHolds_ = 0;
    std::uint8_t contactHooks_ = 0;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool wakeAtLoad_ = false;
    uint32_t deactivations_ = 0;
};

// ---- compile-time component facts ----

namespace detail {

template <typename T>
constexpr bool OverridesFixedUpdate() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return false;
    } else if constexpr (requires { &T::FixedUpdate; }) {
        return !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
    } else {
        return true;  // declared privately by the script itself
    }
}
template <typename T>
constexpr bool OverridesUpdate() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return false;
    } else if constexpr (requires { &T::Update; }) {
        return !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
    } else {
        return true;
    }
}
template <typename T>
constexpr bool OverridesLateUpdate() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return false;
    } else if constexpr (requires { &T::LateUpdate; }) {
        return !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
    } else {
        return true;
    }
}

// Whether T (or a class between it and Behaviour) overrides the hook that Behaviour declares as
// `hook`: taking the member's address names the class that last declared it.
#define ENGINE_OVERRIDES_HOOK_(T, member, Signature)                                    \
    [] {                                                                                \
        if constexpr (!std::is_base_of_v<Behaviour, T>) {                               \
            return false;                                                               \
        } else if constexpr (requires { &T::member; }) {                                \
            return !std::is_same_v<decltype(&T::member), Signature Behaviour::*>;       \
        } else {                                                                        \
            return true;                                                                \
        }                                                                               \
    }()

template <typename T>
constexpr uint8_t ContactHookMask() {
    using TriggerHook = void(Collider2D&);
    using CollisionHook = void(const Collision2D&);
    using ParticleHook = void(GameObject&);
    return static_cast<uint8_t>((ENGINE_OVERRIDES_HOOK_(T, OnCollisionEnter2D, CollisionHook) ? 1 : 0) |
                                (ENGINE_OVERRIDES_HOOK_(T, OnCollisionStay2D, CollisionHook) ? 2 : 0) |
                                (ENGINE_OVERRIDES_HOOK_(T, OnCollisionExit2D, CollisionHook) ? 4 : 0) |
                                (ENGINE_OVERRIDES_HOOK_(T, OnTriggerEnter2D, TriggerHook) ? 8 : 0) |
                                (ENGINE_OVERRIDES_HOOK_(T, OnTriggerStay2D, TriggerHook) ? 16 : 0) |
                                (ENGINE_OVERRIDES_HOOK_(T, OnTriggerExit2D, TriggerHook) ? 32 : 0) |
                                (ENGINE_OVERRIDES_HOOK_(T, OnParticleCollision, ParticleHook) ? 64 : 0));
}
#undef ENGINE_OVERRIDES_HOOK_

// ---- component layouts ----
//
// Objects made from one template carry the same component types in the same order, and for one
// such run of types the first component that casts to a requested T is always at the same place
// (casts depend on the most-derived type only, see the cast tables in Component.h). So each run is
// numbered once (a layout), and the first look-up of T on any object of a layout is remembered in
// T's table at the layout's number: a later look-up, and above all one that finds nothing, is a
// table read instead of a walk of every component. A layout is found only for a list whose every
// type record names its component's own type; otherwise the object walks as before.
inline constexpr std::uint32_t kNoLayout = UINT32_MAX;
// 0 = not asked yet, 1 = no component matches, 2 + i = component i is the first match.
inline constexpr std::uint16_t kFirstUnknown = 0;
inline constexpr std::uint16_t kFirstNone = 1;
struct FirstTable {
    std::uint16_t* slots = nullptr;
    std::uint32_t size = 0;
};
// Trivially destructible for the same reason as the cast tables.
template <typename T>
inline FirstTable firstTable;
// Remembers where the first match of a layout is (index -1 = none); an index that does not fit a
// slot is simply not remembered.
void RememberFirst(FirstTable& table, std::uint32_t layout, std::ptrdiff_t index);

inline std::uint16_t FirstOf(const FirstTable& table, std::uint32_t layout) {
    return layout < table.size ? table.slots[layout] : kFirstUnknown;
}

template <typename T>
Component* CloneComponent(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return new T(static_cast<const T&>(c));
    } else {
        return nullptr;
    }
}

const char* TypeName(const std::type_info& info);

}  // namespace detail

template <typename T>
const ComponentType& ComponentType::Of() {
    static const ComponentType type{
        detail::TypeName(typeid(T)), &detail::CloneComponent<T>,
        static_cast<uint8_t>((detail::OverridesFixedUpdate<T>() ? kFixedUpdate : 0) |
                             (detail::OverridesUpdate<T>() ? kUpdate : 0) |
                             (detail::OverridesLateUpdate<T>() ? kLateUpdate : 0)),
        detail::PointerHookMask<T>(), detail::ContactHookMask<T>(), &typeid(T), detail::NextComponentTypeId()};
    return type;
}

// ---- templates ----

template <typename T>
T& GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
    return static_cast<T&>(Attach(std::make_unique<T>(), ComponentType::Of<T>()));
}

template <typename T>
T& GameObject::AddComponent(const typename T::Def& def) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    if constexpr (std::is_constructible_v<T, const typename T::Def&>) {
        return static_cast<T&>(Attach(std::make_unique<T>(def), ComponentType::Of<T>()));
    } else {
        auto c = std::make_unique<T>();
        c->Apply(def);
        return static_cast<T&>(Attach(std::move(c), ComponentType::Of<T>()));
    }
}

template <typename T>
T* GameObject::GetComponent() const {
    using U = std::remove_cv_t<T>;
    const std::uint32_t layout = CurrentLayout();
    if (layout != detail::kNoLayout) {
        const std::uint16_t first = detail::FirstOf(detail::firstTable<U>, layout);
        if (first == detail::kFirstNone) return nullptr;
        if (first != detail::kFirstUnknown) return ComponentCast<T>(components_[first - 2u].get());
    }
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (auto* t = ComponentCast<T>(components_[i].get())) {
            if (layout != detail::kNoLayout) detail::RememberFirst(detail::firstTable<U>, layout, static_cast<std::ptrdiff_t>(i));
            return t;
        }
    }
    if (layout != detail::kNoLayout) detail::RememberFirst(detail::firstTable<U>, layout, -1);
    return nullptr;
}

template <typename T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    // Nothing before the first match can match; the layout may know where it is.
    std::size_t from = 0;
    const std::uint32_t layout = CurrentLayout();
    if (layout != detail::kNoLayout) {
        const std::uint16_t first = detail::FirstOf(detail::firstTable<std::remove_cv_t<T>>, layout);
        if (first == detail::kFirstNone) return;
        if (first != detail::kFirstUnknown) from = first - 2u;
    }
    for (std::size_t i = from; i < components_.size(); ++i) {
        if (auto* t = ComponentCast<T>(components_[i].get())) out.push_back(t);
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (Transform* child : transform_->children()) child->gameObject().GetComponentsInChildren(out, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (!includeInactive && !o.activeInHierarchy_) continue;
        if (T* c = o.GetComponent<T>()) return c;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <typename T>
bool Component::TryGetComponent(T*& out) const {
    return gameObject_->TryGetComponent<T>(out);
}

}  // namespace engine
