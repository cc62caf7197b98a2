#pragma once
// Type tests the UI makes on every component of every element, several times a frame. The answer
// for a type record is worked out once with dynamic_cast and kept: a failed dynamic_cast compares
// type names, and the walks of layout, drawing order and ray casts were dominated by them.
#include <unordered_map>

#include "engine/object/GameObject.h"

namespace engine::ui {

// c as a T, or null. A component's type record is its most derived type's, so the answer for
// the record holds for every component that carries it.
template <class T>
T* ComponentAs(Component& c) {
    static std::unordered_map<const ComponentType*, bool> known;
    const ComponentType* type = &c.type();
    auto it = known.find(type);
    if (it == known.end()) it = known.emplace(type, dynamic_cast<T*>(&c) != nullptr).first;
    return it->second ? static_cast<T*>(&c) : nullptr;
}

// The first T on the object in add order, like GameObject::GetComponent.
template <class T>
T* FirstComponent(const GameObject& o) {
    for (int i = 0; i < o.componentCount(); ++i) {
        if (T* t = ComponentAs<T>(o.GetComponentAt(i))) return t;
    }
    return nullptr;
}

}  // namespace engine::ui
