#pragma once
// An opt-in live list for a type queried every frame (enemies, pickups), kept in creation order
// so walking it is deterministic. The type adds itself in OnEnable and removes itself in
// OnDisable:
//     void OnEnable() override { InstanceSet<Enemy>::Add(this); }
//     void OnDisable() override { InstanceSet<Enemy>::Remove(this); }
// Entries are valid for the current callback, like any lookup result.
#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class InstanceSet {
public:
    static void Add(T* item) {
        auto& v = Items();
        auto it = std::lower_bound(v.begin(), v.end(), item,
                                   [](const T* a, const T* b) { return a->creationIndex() < b->creationIndex(); });
        if (it != v.end() && *it == item) return;
        v.insert(it, item);
    }
    static void Remove(T* item) {
        auto& v = Items();
        auto it = std::find(v.begin(), v.end(), item);
        if (it != v.end()) v.erase(it);
    }
    static const std::vector<T*>& All() { return Items(); }
    static int Count() { return static_cast<int>(Items().size()); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
