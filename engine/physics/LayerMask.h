#pragma once
// Layer names and masks, read from the physics table of the running game.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

class LayerMask {
public:
    // -1 when no layer has this name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer or one outside 0-31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name is reported once and adds nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    template <typename... Names>
    static std::uint32_t GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    static bool Contains(std::uint32_t mask, int layer) {
        return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
    }
};

}  // namespace engine
