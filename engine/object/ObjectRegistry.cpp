/*
 * Hands out slots, ties objects to them and takes them back. Reserve picks a slot, Bind fills it,
 * and Release empties it and queues it for reuse under a new generation. Separately, CopyRemap
 * translates handles through the table the current Scope installed on this thread.
 */
#include "engine/object/ObjectRegistry.h"

#include <algorithm>

#include "engine/object/Object.h"

namespace engine {

thread_local const std::vector<std::pair<ObjectHandle, ObjectHandle>>* CopyRemap::table_ = nullptr;

std::vector<uint32_t>& ObjectRegistry::FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}

ObjectHandle ObjectRegistry::Reserve() {
    auto& e = Entries();
    auto& f = FreeSlots();
    if (e.empty()) e.emplace_back();  // slot 0 stays unused: {0, 0} is the empty handle
    uint32_t slot;
    if (!f.empty()) {
        slot = f.back();
        f.pop_back();
    } else {
        slot = static_cast<uint32_t>(e.size());
        e.emplace_back();
    }
    e[slot].reserved = true;
    e[slot].object = nullptr;
    return {slot, e[slot].generation};
}

ObjectHandle ObjectRegistry::Bind(Object& obj, ObjectHandle reserved) {
    ObjectHandle h = reserved.slot != 0 ? reserved : Reserve();
    // Looked up only after Reserve, which may reallocate the table.
    Entry& en = Entries()[h.slot];
    en.object = &obj;
    en.reserved = false;
    obj.handle_ = h;
    return h;
}

void ObjectRegistry::Release(ObjectHandle h) {
    auto& e = Entries();
    // A stale handle stops here, so releasing twice cannot queue the slot twice.
    if (h.slot == 0 || h.slot >= e.size() || e[h.slot].generation != h.generation) return;
    Entry& en = e[h.slot];
    Object* released = en.object;
    if (released) released->handle_ = {};
    en.object = nullptr;
    en.reserved = false;
    en.generation += 1;
    // On wrap-around 0 is skipped, as slots start at generation 1.
    if (en.generation == 0) en.generation = 1;
    FreeSlots().push_back(h.slot);
    // Last, because the hook may grow the table and leave en dangling.
    if (released) released->OnHandleReleased();
}

std::size_t ObjectRegistry::liveCount() {
    std::size_t n = 0;
    for (auto& en : Entries()) n += en.object ? 1 : 0;
    return n;
}

ObjectHandle CopyRemap::Map(ObjectHandle h) {
    if (!table_ || h.slot == 0) return h;
    auto it = std::lower_bound(table_->begin(), table_->end(), h.slot,
                               [](const auto& p, uint32_t slot) { return p.first.slot < slot; });
    // The search compares slots only, so an entry for {5, 2} must not map {5, 1}.
    if (it != table_->end() && it->first == h) return it->second;
    return h;
}

CopyRemap::Scope::Scope(const std::vector<std::pair<ObjectHandle, ObjectHandle>>& sortedBySlot) : previous_(table_) {
    table_ = &sortedBySlot;
}

CopyRemap::Scope::~Scope() { table_ = previous_; }

}  // namespace engine
