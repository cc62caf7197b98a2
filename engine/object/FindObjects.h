#pragma once
// Scene-wide lookups: the loaded scene's roots in order, each pre-order, then the persistent
// roots. "Active" means active in the hierarchy; a disabled component still counts. Prototypes of
// templates are never found.
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {

template <typename T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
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
