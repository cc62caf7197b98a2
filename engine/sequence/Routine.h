#pragma once
// A timed sequence: the return type of a C++20 coroutine started on a behaviour.
//
//     Routine IESpawn() {
//         for (int i = 0; i < 3; ++i) {
//             Spawn();
//             co_await WaitForSeconds(2.5f);
//         }
//     }
//     ...
//     StartCoroutine(IESpawn());
//
// A Routine does nothing until it is started; StartCoroutine runs it at once up to its first
// wait. `co_await Sub()` runs another Routine as a child: it starts at once, stops with its parent,
// and the parent goes on in the same phase right after the child ends. Frames come from FramePool.
// The scheduler owns a started routine and frees its frame; a routine never frees itself.
//
// A routine keeps its parameters (and `this` for a member function) in its frame, but a coroutine
// lambda's captures live in the closure, which is usually gone before the first resume: give a
// lambda routine what it uses as parameters, never as captures.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/sequence/FramePool.h"

namespace engine {

class SequenceScheduler;

class Routine {
public:
    struct promise_type {
        SequenceScheduler* scheduler = nullptr;
        uint32_t task = 0;                     // the started sequence this frame belongs to
        std::coroutine_handle<> parent;        // set while a parent awaits this one

        static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
        static void operator delete(void* p, std::size_t size) noexcept { FramePool::Free(p, size); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Gives the frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a Routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace engine
