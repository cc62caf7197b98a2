#pragma once
// Coroutine frames come from here: size classes of 64 bytes to 4 KiB with free lists, so a
// steady game allocates no frames once warm. Each class records its peak, so capacities can be
// read off a real run. Frames above the largest class go to the heap (and are counted).
#include <cstddef>
#include <cstdint>

namespace engine {

class FramePool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* p, std::size_t size) noexcept;

    struct ClassStats {
        std::size_t blockSize;
        std::size_t inUse;
        std::size_t peak;
        std::size_t capacity;
    };
    static constexpr int kClasses = 7;
    static ClassStats Stats(int sizeClass);
    static std::size_t oversizeAllocations();
};

}  // namespace engine
