/*
 * Builds game objects, keeps their component lists and answers lookups by name. CreateIn makes an
 * object with its transform as the first component, links it under a parent or into the scene's
 * roots, and then has Lifecycle settle its active state; Attach adds later components. Changes to
 * the active flag, the layer and destruction are passed on to Lifecycle. The LayoutBook gives
 * equal lists of component types one shared number, which indexes the tables RememberFirst fills;
 * holds and additions make an object's cached number stale.
 */
#include "engine/object/GameObject.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

const char* detail::TypeName(const std::type_info& info) {
    // Demangled once per type and kept for the process, for log lines.
    static std::map<const std::type_info*, std::string> names;
    auto it = names.find(&info);
    if (it != names.end()) return it->second.c_str();
    int status = 0;
    char* d = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    // If demangling fails, the raw name is used; free accepts the null pointer left in that case.
    std::string n = (status == 0 && d) ? d : info.name();
    std::free(d);
    if (n.rfind("engine::", 0) == 0) n = n.substr(8);
    // Map nodes do not move when others are added, so the returned pointer stays good.
    return names.emplace(&info, std::move(n)).first->second.c_str();
}

GameObject& GameObject::Create(std::string name, const GameObjectDef& def) {
    Scene& scene = def.parent ? def.parent->gameObject().scene() : SceneManager::Current().TargetScene();
    return CreateIn(scene, std::move(name), def);
}

GameObject& GameObject::CreateIn(Scene& scene, std::string name, const GameObjectDef& def) {
    auto* obj = new GameObject(std::move(name));
    ObjectRegistry::Bind(*obj);
    // A layer outside 0-31 becomes 0 without a warning, whereas SetLayer warns and keeps the old
    // one.
    obj->layer_ = (def.layer >= 0 && def.layer < 32) ? def.layer : 0;
    obj->activeSelf_ = def.active;
    obj->wakeAtLoad_ = def.wakeAtLoad;
    obj->scene_ = &scene;
    std::unique_ptr<Transform> t;
    if (def.rect) {
        t = std::make_unique<RectTransform>();
    } else {
        t = std::make_unique<Transform>();
    }
    Transform* tp = t.get();
    // The transform is wired by hand instead of through Attach, so it gets no OnAttached or
    // ComponentAdded call, and awoken_ is set directly.
    obj->transform_ = tp;
    tp->gameObject_ = obj;
    tp->transform_ = tp;
    tp->type_ = def.rect ? &ComponentType::Of<RectTransform>() : &ComponentType::Of<Transform>();
    tp->creationIndex_ = Lifecycle::Current().NextCreationIndex();
    tp->awoken_ = true;
    ObjectRegistry::Bind(*tp);
    obj->components_.push_back(std::move(t));
    // A new object is listed either in its parent's children or in the scene's roots, not in both.
    if (def.parent) {
        tp->parent_ = def.parent;
        def.parent->children_.push_back(tp);
    } else {
        scene.roots_.push_back(obj);
    }
    // Comes last because the active state depends on the parent link made above.
    Lifecycle::Current().RefreshActive(*obj);
    return *obj;
}

GameObject::~GameObject() {
    // Look-ups from the components' destructors walk what is left of the list.
    HoldLayout();
    // Components go in reverse add order, the Transform last, so a component's destructor can
    // still read its object's transform.
    while (!components_.empty()) components_.pop_back();
}

namespace {

// The numbered runs of component type ids. Objects are made all through play, and a kind seen for
// the first time must not cost a heap allocation a frame: the book takes its room once, up front,
// and grows (doubling) only past it.
class LayoutBook {
public:
    // The slot count must be a power of two, because the probing masks the hash with size - 1;
    // Rehash keeps this by doubling.
    LayoutBook() {
        runs_.reserve(1u << 16);
        starts_.reserve(1u << 12);
        slots_.assign(1u << 13, 0);
        scratch.reserve(256);
    }

    // The number of the run in `scratch`, given a new one if it was never seen.
    std::uint32_t Number() {
        const std::uint64_t hash = Hash(scratch);
        std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const std::uint32_t held = slots_[i];
            // Runs are not removed, so the first free slot proves that this one is new.
            if (held == 0) break;
            if (Matches(held - 1)) return held - 1;
        }
        const auto number = static_cast<std::uint32_t>(starts_.size());
        // Refusing here keeps a real number from reaching the value that means no layout.
        if (number >= detail::kNoLayout - 1) return detail::kNoLayout;
        starts_.push_back(static_cast<std::uint32_t>(runs_.size()));
        // With an empty book, ids {3, 7} store 2, 3, 7 in runs_ and 0 in starts_.
        runs_.push_back(static_cast<std::uint32_t>(scratch.size()));
        runs_.insert(runs_.end(), scratch.begin(), scratch.end());
        // Keeping at least half the slots free ensures that probing ends. With 8192 slots, the
        // 4097th run doubles them. Rehash walks starts_, which already has the new run, so Place
        // is called only in the other branch.
        if ((starts_.size() * 2) > slots_.size()) {
            Rehash(slots_.size() * 2);
        } else {
            Place(number, hash);
        }
        return number;
    }

    std::vector<std::uint32_t> scratch;

private:
    static std::uint64_t Hash(const std::vector<std::uint32_t>& ids) {
        std::uint64_t h = 1469598103934665603ull;
        for (std::uint32_t id : ids) h = (h ^ id) * 1099511628211ull;
        // The mask uses only low bits, so the high ones are folded into them.
        return h ^ (h >> 29);
    }
    bool Matches(std::uint32_t number) const {
        const std::uint32_t* run = runs_.data() + starts_[number];
        // The length is compared first, which stops std::equal from reading past the stored run.
        return run[0] == scratch.size() && std::equal(scratch.begin(), scratch.end(), run + 1);
    }
    // Does not look for duplicates and loops until it meets a free slot, so the caller must know
    // the run is new and leave room.
    void Place(std::uint32_t number, std::uint64_t hash) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hash & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = number + 1;
    }
    void Rehash(std::size_t size) {
        slots_.assign(size, 0);
        std::vector<std::uint32_t> run;
        for (std::uint32_t n = 0; n < starts_.size(); ++n) {
            const std::uint32_t* r = runs_.data() + starts_[n];
            run.assign(r + 1, r + 1 + r[0]);
            Place(n, Hash(run));
        }
    }

    std::vector<std::uint32_t> runs_;    // per run: its length, then its type ids
    std::vector<std::uint32_t> starts_;  // run number -> where it begins in runs_
    std::vector<std::uint32_t> slots_;   // open addressing: run number + 1, 0 = free
};

// Never freed: a static destructor may still look a component up at exit.
LayoutBook& Layouts() {
    static LayoutBook* book = new LayoutBook;
    return *book;
}

}  // namespace

std::uint32_t GameObject::FindLayout() const {
    // Set first, so that each early return below reports no layout.
    layout_ = detail::kNoLayout;
    if (layoutHolds_ != 0) {
        layoutCount_ = SIZE_MAX;  // asked again once the hold is gone
        return layout_;
    }
    layoutCount_ = components_.size();
    LayoutBook& book = Layouts();
    std::vector<std::uint32_t>& ids = book.scratch;
    ids.clear();
    for (const auto& c : components_) {
        const ComponentType* type = c ? c->type_ : nullptr;
        // One component that its record doesn't surely describe leaves the whole object without a
        // number; skipping its id would give the object the number of a different list.
        if (!type || !type->info || type->id == UINT32_MAX || c->tornDown_ || typeid(*c) != *type->info) return layout_;
        ids.push_back(type->id);
    }
    layout_ = book.Number();
    return layout_;
}

void GameObject::HoldLayout() {
    // A count, not a flag, because several components may hold the layout at once.
    ++layoutHolds_;
    layout_ = detail::kNoLayout;
    layoutCount_ = SIZE_MAX;
}

void GameObject::ReleaseLayoutHold() {
    // The guard stops the count from wrapping below zero. layout_ stays empty until FindLayout
    // works it out again.
    if (layoutHolds_ > 0) --layoutHolds_;
    layoutCount_ = SIZE_MAX;
}

void detail::RememberFirst(FirstTable& table, std::uint32_t layout, std::ptrdiff_t index) {
    // The index is stored plus 2 in 16 bits, so 65532 is the largest kept. The limit on layout
    // lets the doubling below end without overflowing 32 bits.
    if (index >= static_cast<std::ptrdiff_t>(UINT16_MAX - 2) || layout >= (1u << 30)) return;
    // A negative index means no such component; index 0 is stored as 2 and index 3 as 5.
    const auto slot = static_cast<std::uint16_t>(index < 0 ? kFirstNone : index + 2);
    if (layout >= table.size) {
        std::uint32_t size = table.size ? table.size : 1024;
        while (size <= layout) size *= 2;
        auto* grown = static_cast<std::uint16_t*>(std::realloc(table.slots, size * sizeof(std::uint16_t)));
        if (!grown) return;
        // realloc leaves the added part unset, so it must be marked unknown before anything reads
        // it.
        for (std::uint32_t i = table.size; i < size; ++i) grown[i] = kFirstUnknown;
        table.slots = grown;
        table.size = size;
    }
    table.slots[layout] = slot;
}

void GameObject::RecountContactHooks() {
    // Starts from zero because a bit may be shared by several behaviours and can't simply be
    // cleared when one goes; Attach only ever adds bits.
    contactHooks_ = 0;
    for (const auto& c : components_) {
        if (c->isBehaviour_) contactHooks_ |= c->type_->contactHooks;
    }
}

Component& GameObject::Attach(std::unique_ptr<Component> c, const ComponentType& type) {
    Component& ref = *c;
    ref.gameObject_ = this;
    ref.transform_ = transform_;
    ref.type_ = &type;
    ref.creationIndex_ = Lifecycle::Current().NextCreationIndex();
    // A virtual call, made after the fields above are set so that an override can reach its
    // object.
    if (ref.isBehaviour_) ref.order_ = static_cast<Behaviour&>(ref).ExecutionOrder();
    ObjectRegistry::Bind(ref);
    // Ownership moves into the list, but the component stays where it is, so ref remains valid.
    components_.push_back(std::move(c));
    layoutCount_ = SIZE_MAX;
    if (ref.isBehaviour_) contactHooks_ |= type.contactHooks;
    // Runs with the component already in the list and bound, and before Lifecycle hears of it.
    ref.OnAttached();
    Lifecycle::Current().ComponentAdded(ref);
    return ref;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        LogWarning("SetLayer: layer {} of '{}' is outside 0-31; kept {}", layer, Path(), layer_);
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    Lifecycle::Current().LayerChanged(*this);
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    Lifecycle::Current().RefreshActive(*this);
}

std::string GameObject::Path() const {
    std::string path = name;
    for (const Transform* t = transform_->parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
    return path;
}

namespace {

// Whether obj's name and its ancestors' names end with the given path parts.
bool PathMatches(const GameObject& obj, const std::vector<std::string_view>& parts) {
    // Compares from the last part upwards, so {"Panel", "Button"} matches Canvas/Panel/Button.
    // Running out of ancestors before parts is a mismatch.
    const Transform* t = &obj.transform();
    for (std::size_t i = parts.size(); i-- > 0;) {
        if (!t || t->gameObject().name != parts[i]) return false;
        t = t->parent();
    }
    return true;
}

GameObject* FindIn(GameObject& obj, const std::vector<std::string_view>& parts) {
    // An inactive object ends the search of its whole branch. Otherwise the object is tried before
    // its children, and the first match wins.
    if (!obj.activeInHierarchy()) return nullptr;
    if (PathMatches(obj, parts)) return &obj;
    for (Transform* c : obj.transform().children()) {
        if (GameObject* f = FindIn(c->gameObject(), parts)) return f;
    }
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view path) {
    bool rooted = !path.empty() && path.front() == '/';
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts are dropped, so "a//b/" is the same as "a/b", and "/" alone finds nothing.
        if (!part.empty()) parts.push_back(part);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    if (parts.empty()) return nullptr;
    SceneManager& sm = SceneManager::Current();
    for (Scene* s : {&sm.active(), &sm.persistent()}) {
        for (GameObject* root : s->roots()) {
            // With a leading slash the first part must name a root and the others are followed
            // down from it; without one the path may end anywhere in the tree. If a root fails,
            // the next is tried, even one of the same name.
            if (rooted) {
                if (root->name != parts.front() || !root->activeInHierarchy()) continue;
                Transform* t = &root->transform();
                for (std::size_t i = 1; t && i < parts.size(); ++i) t = t->Find(parts[i]);
                if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
                continue;
            }
            if (GameObject* f = FindIn(*root, parts)) return f;
        }
    }
    return nullptr;
}

void Destroy(GameObject& obj) { Lifecycle::Current().MarkDestroy(obj); }
void Destroy(GameObject* obj) {
    if (obj) Destroy(*obj);
}
void Destroy(Component& component) {
    // type() reads the record set on attaching, so the component must already belong to an object.
    // The transform is known by its address.
    if (component.type().name && &component == &component.gameObject().transform()) {
        LogError("Destroy: the Transform of '{}' cannot be removed; destroy the object instead",
                 component.gameObject().Path());
        return;
    }
    Lifecycle::Current().MarkDestroy(component);
}
void Destroy(Component* component) {
    if (component) Destroy(*component);
}

}  // namespace engine
