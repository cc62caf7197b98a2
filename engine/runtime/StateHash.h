#pragma once
// A 64-bit digest of what the simulation holds: every object of the loaded scene and the
// persistent set (pre-order: name, active flags, layer, local pose bits), whatever engine
// components add through Component::WriteState, the random state and the clocks. Two runs with
// the same seed and input give the same digest; it is what the headless summary prints.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine {

class Scene;

class StateHash {
public:
    void Add(const void* data, std::size_t n) {
        auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            value_ ^= p[i];
            value_ *= 0x100000001b3ull;
        }
    }
    void Add(std::string_view s) {
        Add(s.data(), s.size());
        Add(static_cast<uint64_t>(s.size()));
    }
    template <typename T>
        requires std::is_arithmetic_v<T>
    void Add(T v) {
        Add(&v, sizeof v);
    }
    uint64_t value() const { return value_; }

    // The digest of the current runtime's world.
    static uint64_t OfWorld();
    static void AddScene(StateHash& h, const Scene& scene);

private:
    uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
