/*
 * Keeps scene builders in one process-wide map, created on first use.
 */
#include "engine/scene/SceneRegistry.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}

}  // namespace

// Registering a name again replaces its builder.
void SceneRegistry::Register(const std::string& name, SceneBuilder builder) { Builders()[name] = std::move(builder); }

// The pointer stays valid while other names are added, since map nodes do not move, but not after
// Clear.
const SceneBuilder* SceneRegistry::Find(const std::string& name) {
    auto& b = Builders();
    auto it = b.find(name);
    return it == b.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, fn] : Builders()) out.push_back(name);
    return out;
}

void SceneRegistry::Clear() { Builders().clear(); }

}  // namespace engine
