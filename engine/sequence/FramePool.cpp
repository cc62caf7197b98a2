/*
 * Hands out blocks from seven size classes, doubling from 64 to 4096 bytes, each with a linked
 * free list that is refilled a chunk at a time. Freed blocks go back to their list, and the chunks
 * are released only when the static pool is destroyed. Larger requests go straight to the global
 * heap.
 */
#include "engine/sequence/FramePool.h"

#include <new>
#include <vector>

namespace engine {
namespace {

// The link lives in the free block's own first bytes, so it costs no extra space and is
// overwritten once the block is in use.
struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    std::size_t blockSize = 0;
    FreeBlock* free = nullptr;
    std::size_t inUse = 0;
    std::size_t peak = 0;
    std::size_t capacity = 0;
    std::vector<void*> chunks;
};

struct Pool {
    SizeClass classes[FramePool::kClasses];
    std::size_t oversize = 0;
    Pool() {
        std::size_t s = 64;
        for (auto& c : classes) {
            c.blockSize = s;
            s *= 2;
        }
    }
    ~Pool() {
        for (auto& c : classes) {
            for (void* chunk : c.chunks) ::operator delete(chunk);
        }
    }
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

// Picks the smallest class that fits: 64 gives 0, 65 gives 1, and 4097 gives -1 for the heap.
int ClassOf(std::size_t size) {
    std::size_t s = 64;
    for (int i = 0; i < FramePool::kClasses; ++i, s *= 2) {
        if (size <= s) return i;
    }
    return -1;
}

void Grow(SizeClass& c) {
    // Chunks of 16 KiB or 8 blocks, whichever holds more.
    std::size_t count = c.blockSize * 8 > 16384 ? 8 : 16384 / c.blockSize;
    // For 64-byte blocks this is 256 blocks; for 4096-byte blocks, 8 blocks in 32 KiB.
    auto* chunk = static_cast<unsigned char*>(::operator new(count * c.blockSize));
    c.chunks.push_back(chunk);
    for (std::size_t i = count; i-- > 0;) {
        auto* b = reinterpret_cast<FreeBlock*>(chunk + i * c.blockSize);
        b->next = c.free;
        c.free = b;
    }
    c.capacity += count;
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
    Pool& pool = ThePool();
    int k = ClassOf(size);
    if (k < 0) {
        ++pool.oversize;
        return ::operator new(size);
    }
    SizeClass& c = pool.classes[k];
    if (!c.free) Grow(c);
    FreeBlock* b = c.free;
    c.free = b->next;
    if (++c.inUse > c.peak) c.peak = c.inUse;
    return b;
}

// The size must select the same class as at allocation, since blocks carry no header to tell.
void FramePool::Free(void* p, std::size_t size) noexcept {
    if (!p) return;
    Pool& pool = ThePool();
    int k = ClassOf(size);
    if (k < 0) {
        ::operator delete(p);
        return;
    }
    SizeClass& c = pool.classes[k];
    auto* b = static_cast<FreeBlock*>(p);
    b->next = c.free;
    c.free = b;
    --c.inUse;
}

FramePool::ClassStats FramePool::Stats(int sizeClass) {
    const SizeClass& c = ThePool().classes[sizeClass];
    return {c.blockSize, c.inUse, c.peak, c.capacity};
}

std::size_t FramePool::oversizeAllocations() { return ThePool().oversize; }

}  // namespace engine
