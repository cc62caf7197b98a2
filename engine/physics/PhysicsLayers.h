#pragma once
// The 32 named layers and the matrix of which layers touch, as the content physics table
// authors them. The table is data: the engine only reads it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;

class PhysicsLayerTable {
public:
    // Only "Default" at 0, and every pair of layers touching.
    PhysicsLayerTable();

    // Reads {"layers": [32 names at most, "" for unnamed], "ignore": [["A", "B"], ...]}.
    // Unknown names and duplicates are reported and skipped; a text that is not such an object
    // gives nullopt, with an error naming `source`.
    static std::optional<PhysicsLayerTable> FromJson(std::string_view text, std::string_view source);

    const std::string& Name(int layer) const;
    // -1 when no layer has this name.
    int Find(std::string_view name) const;
    void SetName(int layer, std::string name);

    bool Collides(int a, int b) const;
    void SetCollides(int a, int b, bool collide);
    // Bit b set when layer `layer` touches layer b.
    std::uint32_t CollisionMask(int layer) const;

private:
    std::array<std::string, kLayerCount> names_;
    std::array<std::uint32_t, kLayerCount> collides_;
};

inline bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

}  // namespace engine
