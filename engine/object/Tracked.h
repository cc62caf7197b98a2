#pragma once
// A component kind that keeps a list of its live instances, so scene-wide lookups of it visit the
// few instances instead of every object and component in the scene. Only worth it for kinds that
// are rare but looked up every frame (canvases, selectables).
#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class Tracked {
public:
    // Every constructed instance, attached or not, in any scene or template.
    static const std::vector<Tracked*>& instances() { return List(); }
    T& self() { return static_cast<T&>(*this); }

protected:
    Tracked() { List().push_back(this); }
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() {
        auto& list = List();
        list.erase(std::find(list.begin(), list.end(), this));
    }

private:
    static std::vector<Tracked*>& List() {
        static std::vector<Tracked*> list;
        return list;
    }
};

}  // namespace engine
