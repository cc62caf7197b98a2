/*
 * Keeps the layer names in a function-local static, built on first use, where a name's index is
 * its draw order. SetNames replaces the list and raises version_, which marks indices resolved
 * earlier as stale.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}
}  // namespace

void SortingLayers::SetNames(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    Names() = std::move(names);
    ++version_;
}

const std::vector<std::string>& SortingLayers::names() { return Names(); }

int SortingLayers::IndexOf(std::string_view name) {
    const auto& n = Names();
    // If a name is listed twice, the first place wins.
    auto it = std::find(n.begin(), n.end(), name);
    return it == n.end() ? -1 : static_cast<int>(it - n.begin());
}

}  // namespace engine
