#pragma once
// Scene-wide lookups: the loaded scene's roots in order, each pre-order, then the persistent
// roots. "Active" means active in the hierarchy; a disabled component still counts. Prototypes of
// templates are never found.
#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Tracked.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace find_detail {

// Where a component stands in the scene-wide walk order.
struct WalkPlace {
    const Transform* at = nullptr;
    int scene = 0;
    int root = 0;
    int component = 0;
    void* found = nullptr;
};

inline int Depth(const Transform* t) {
    int d = 0;
    for (; t->parent(); t = t->parent()) ++d;
    return d;
}

// Pre-order within one tree: an ancestor first, otherwise the branch with the lower sibling index.
inline bool PreOrderBefore(const Transform* a, const Transform* b) {
    const int da = Depth(a);
    const int db = Depth(b);
    const Transform* x = a;
    const Transform* y = b;
    for (int d = da; d > db; --d) x = x->parent();
    for (int d = db; d > da; --d) y = y->parent();
    if (x == y) return da < db;
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->GetSiblingIndex() < y->GetSiblingIndex();
}

inline bool WalkBefore(const WalkPlace& a, const WalkPlace& b) {
    if (a.scene != b.scene) return a.scene < b.scene;
    if (a.root != b.root) return a.root < b.root;
    if (a.at == b.at) return a.component < b.component;
    return PreOrderBefore(a.at, b.at);
}

// Where root stands in roots (-1: not there). A scene may hold thousands of roots while the few
// that carry tracked instances were made early and seldom move, so the place each was last found
// at is tried first; it is used only when the list still has the root there.
inline int RootIndex(const std::vector<GameObject*>& roots, const GameObject* root) {
    struct Hint {
        const GameObject* root;
        std::size_t at;
    };
    static thread_local std::vector<Hint> hints;
    static thread_local std::size_t nextHint = 0;
    for (const Hint& h : hints) {
        if (h.root != root) continue;
        if (h.at < roots.size() && roots[h.at] == root) return static_cast<int>(h.at);
        break;
    }
    const auto it = std::find(roots.begin(), roots.end(), root);
    if (it == roots.end()) return -1;
    const auto at = static_cast<std::size_t>(it - roots.begin());
    constexpr std::size_t kHints = 32;
    for (Hint& h : hints) {
        if (h.root == root) {
            h.at = at;
            return static_cast<int>(at);
        }
    }
    if (hints.size() < kHints) {
        if (hints.capacity() < kHints) hints.reserve(kHints);
        hints.push_back({root, at});
    } else {
        hints[nextHint++ % kHints] = {root, at};
    }
    return static_cast<int>(at);
}

// The tracked instances that the walk below would meet, in the order it would meet them.
template <typename T>
void FindTracked(std::vector<T*>& out, bool includeInactive) {
    SceneManager& sm = SceneManager::Current();
    Scene* scenes[2] = {&sm.active(), &sm.persistent()};
    static thread_local std::vector<WalkPlace> places;
    places.clear();
    for (Tracked<T>* entry : Tracked<T>::instances()) {
        T& c = entry->self();
        if (!c.attached()) continue;
        GameObject& obj = c.gameObject();
        if (!includeInactive && !obj.activeInHierarchy()) continue;
        const Transform* top = &obj.transform();
        while (top->parent()) top = top->parent();
        const GameObject* root = &top->gameObject();
        WalkPlace p{&obj.transform(), -1, 0, 0, &c};
        // A root lists itself in its own scene only, so one list is searched, and the template
        // prototypes (each class keeps its own in the dormant set) are passed over at once.
        Scene* own = &root->scene();
        p.scene = own == scenes[0] ? 0 : own == scenes[1] ? 1 : -1;
        if (p.scene < 0) continue;
        const int at = RootIndex(own->roots(), root);
        if (at < 0) continue;
        p.root = at;
        p.component = -1;
        for (int i = 0; i < obj.componentCount(); ++i) {
            if (&obj.GetComponentAt(i) == static_cast<Component*>(&c)) {
                p.component = i;
                break;
            }
        }
        if (p.component < 0) continue;
        places.push_back(p);
    }
    std::sort(places.begin(), places.end(), WalkBefore);
    for (const WalkPlace& p : places) out.push_back(static_cast<T*>(p.found));
}

}  // namespace find_detail

template <typename T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
    if constexpr (std::is_base_of_v<Tracked<T>, T>) {
        find_detail::FindTracked(out, includeInactive);
        return;
    }
    SceneManager& sm = SceneManager::Current();
    for (Scene* s : {&sm.active(), &sm.persistent()}) {
        for (GameObject* root : s->roots()) root->GetComponentsInChildren(out, includeInactive);
    }
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    FindObjectsOfType(out, includeInactive);
    return out;
}

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    SceneManager& sm = SceneManager::Current();
    for (Scene* s : {&sm.active(), &sm.persistent()}) {
        for (GameObject* root : s->roots()) {
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
    }
    return nullptr;
}

}  // namespace engine
