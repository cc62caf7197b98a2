#pragma once
// The game's own registry of tables, read from the content as the game reads it on its first use.
// The asset store lives as long as the process and keeps whatever registry an earlier test added
// (an empty one, or one pointing at that test's maps), so a test over the real content reads the
// registry again rather than trust what it finds.
#include <utility>

#include "core/tables/ResourcesData.h"
#include "core/tables/TableAssets.h"
#include "engine/assets/Resources.h"

namespace statetest {

inline void UseGameRegistry() {
    if (auto read = TableAssets::Read<ResourcesData>("ResourcesData")) {
        engine::Resources::Add("ResourcesData", std::move(*read));
    }
}

}  // namespace statetest
