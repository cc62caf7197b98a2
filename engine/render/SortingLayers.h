#pragma once
// The named sorting layers, back to front. Content sets the list; "Default" is always there.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Replaces the list; "Default" is added at the front if the list lacks it.
    static void SetNames(std::vector<std::string> names);
    static const std::vector<std::string>& names();
    // The layer's place back to front, or -1 for an unknown name.
    static int IndexOf(std::string_view name);
    // Bumped by SetNames, so renderers can re-resolve their layer.
    static int version() { return version_; }

private:
    static inline int version_ = 0;
};

}  // namespace engine
