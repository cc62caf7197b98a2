#pragma once
// Replaces the global operator new with one that counts, so a bench can print heap allocations
// per frame. Include it from exactly one source file of a bench program.
//
// To find where the allocations of a measured stretch come from, a bench sets benchcount::watch
// around it; every allocation inside then passes through benchcount::Watched, where a debugger
// can stop: gdb -ex 'break benchcount::Watched' -ex 'commands\nbt 25\ncontinue\nend' ...
#include <atomic>
#include <cstdlib>
#include <new>

// The counting operator new pairs with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace benchcount {
inline std::atomic<long long> allocations{0};
inline std::atomic<bool> watch{false};
// Out of line and kept, so a breakpoint has a place to sit.
[[gnu::noinline, gnu::used]] inline void Watched(std::size_t n) { asm volatile("" : : "r"(n) : "memory"); }
inline void Count(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (watch.load(std::memory_order_relaxed)) Watched(n);
}
}  // namespace benchcount

void* operator new(std::size_t n) {
    benchcount::Count(n);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    benchcount::Count(n);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    benchcount::Count(n);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    benchcount::Count(n);
    return std::malloc(n ? n : 1);
}
// The over-aligned forms count too: a type declared alignas(32) or wider comes through them.
void* operator new(std::size_t n, std::align_val_t a) {
    benchcount::Count(n);
    const std::size_t align = static_cast<std::size_t>(a);
    if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return operator new(n, a);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return operator new(n, a);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
