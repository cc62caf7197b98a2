#pragma once
// Scene-wide lookups: the loaded scene's roots in order, each pre-order, then the persistent
// roots. "Active" means active in the hierarchy; a disabled component still counts. Prototypes of
// templates are never found.
#include <algorithm>
#include <type_traits>
#include <utility>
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

// The tracked instances that the walk below would meet, in the order it would meet them. The
// scene roots are walked once for all candidates together: a play scene holds hundreds of roots
// (every pooled enemy and drop), and the UI asks for its canvases several times a frame.
template <typename T>
void FindTracked(std::vector<T*>& out, bool includeInactive) {
    SceneManager& sm = SceneManager::Current();
    Scene* scenes[2] = {&sm.active(), &sm.persistent()};
    static thread_local std::vector<WalkPlace> places;
    static thread_local std::vector<const GameObject*> tops;
    places.clear();
    tops.clear();
    for (Tracked<T>* entry : Tracked<T>::instances()) {
        T& c = entry->self();
        if (!c.attached()) continue;
        GameObject& obj = c.gameObject();
        if (!includeInactive && !obj.activeInHierarchy()) continue;
        int component = -1;
        for (int i = 0; i < obj.componentCount(); ++i) {
            if (&obj.GetComponentAt(i) == static_cast<Component*>(&c)) component = i;
        }
        if (component < 0) continue;
        const Transform* top = &obj.transform();
        while (top->parent()) top = top->parent();
        places.push_back(WalkPlace{&obj.transform(), -1, 0, component, &c});
        tops.push_back(&top->gameObject());
    }
    if (places.empty()) return;
    // Each candidate's root, looked up by pointer in a sorted copy; the first scene holding it wins.
    static thread_local std::vector<std::pair<const GameObject*, std::pair<int, int>>> rootAt;
    rootAt.clear();
    for (const GameObject* t : tops) rootAt.push_back({t, {-1, 0}});
    std::sort(rootAt.begin(), rootAt.end());
    rootAt.erase(std::unique(rootAt.begin(), rootAt.end()), rootAt.end());
    auto slot = [](const GameObject* g) {
        return std::lower_bound(rootAt.begin(), rootAt.end(), g,
                                [](const auto& e, const GameObject* k) { return e.first < k; });
    };
    // The walk stops once every candidate's root has been met: UI roots come early in a scene.
    std::size_t unresolved = rootAt.size();
    for (int s = 0; s < 2 && unresolved > 0; ++s) {
        const auto& roots = scenes[s]->roots();
        for (int r = 0; r < static_cast<int>(roots.size()) && unresolved > 0; ++r) {
            auto it = slot(roots[static_cast<std::size_t>(r)]);
            if (it != rootAt.end() && it->first == roots[static_cast<std::size_t>(r)] && it->second.first < 0) {
                it->second = {s, r};
                --unresolved;
            }
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto where = slot(tops[i])->second;
        if (where.first < 0) continue;
        WalkPlace p = places[i];
        p.scene = where.first;
        p.root = where.second;
        places[kept++] = p;
    }
    places.resize(kept);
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
