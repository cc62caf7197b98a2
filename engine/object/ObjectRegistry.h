#pragma once
// The table every handle points into. A slot holds an object and a generation; tearing an object
// down bumps the generation, so every Ref to it reads empty from then on, and the slot is reused
// later under the new generation. Slot 0 is never used, so {0, 0} is the empty handle.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Object;

struct ObjectHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectHandle&) const = default;
};

class ObjectRegistry {
public:
    // A slot for an object that does not exist yet; template copies reserve every slot of the
    // new tree first, so references inside it can be remapped while it is copied.
    static ObjectHandle Reserve();
    // Puts obj into a reserved slot (or a fresh one when handle is empty) and returns it.
    static ObjectHandle Bind(Object& obj, ObjectHandle reserved = {});
    // Empties the slot: every handle to it reads null from here on.
    static void Release(ObjectHandle h);
    static Object* Resolve(ObjectHandle h) {
        auto& e = Entries();
        if (h.slot == 0 || h.slot >= e.size()) return nullptr;
        const Entry& en = e[h.slot];
        return en.generation == h.generation ? en.object : nullptr;
    }
    static std::size_t liveCount();

private:
    struct Entry {
        Object* object = nullptr;
        uint32_t generation = 1;
        bool reserved = false;
    };
    // Read inline: every Ref resolves through here, thousands of times a frame, and a call to a
    // function guarding a local static cost more than the look-up itself. An empty vector is
    // constant-initialised, so the table is usable before any dynamic initialiser runs; slot 0 is
    // added by the first Reserve.
    static std::vector<Entry>& Entries() { return entries_; }
    static constinit inline std::vector<Entry> entries_{};
    static std::vector<uint32_t>& FreeSlots();
};

// While a template copy runs, maps handles into the prototype tree onto the copy's handles.
// Ref's copy constructor consults it, so a component's own copy constructor remaps its Refs
// without knowing it is being copied.
class CopyRemap {
public:
    static bool active() { return table_ != nullptr; }
    static ObjectHandle Map(ObjectHandle h);

    // Installs a table for the lifetime of the scope; tables do not nest.
    class Scope {
    public:
        explicit Scope(const std::vector<std::pair<ObjectHandle, ObjectHandle>>& sortedBySlot);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const std::vector<std::pair<ObjectHandle, ObjectHandle>>* previous_;
    };

private:
    static thread_local const std::vector<std::pair<ObjectHandle, ObjectHandle>>* table_;
};

}  // namespace engine
