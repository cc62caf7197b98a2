/*
 * Answers layer-name lookups from the current world's table, or from a built-in one when there is
 * no world, so the lookups need no null check.
 */
#include "engine/physics/LayerMask.h"

#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

const PhysicsLayerTable& ActiveTable() {
    // Static because a reference to it is returned. It names layer 0 alone, so "Default" resolves
    // even without a world.
    static const PhysicsLayerTable fallback;
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->layers() : fallback;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) { return ActiveTable().Find(name); }

std::string LayerMask::LayerToName(int layer) { return ActiveTable().Name(layer); }

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    const PhysicsLayerTable& table = ActiveTable();
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = table.Find(name);
        if (layer < 0) {
            LogWarningOnce(std::string("LayerMask.GetMask.") + std::string(name), "LayerMask.GetMask: no layer is named '{}'",
                           name);
            continue;
        }
        // Find gave 0 to 31 here, so the shift is in range. Layers 0 and 3 give 1 | 8 = 9, and a
        // repeated name changes nothing.
        mask |= 1u << layer;
    }
    return mask;
}

}  // namespace engine
