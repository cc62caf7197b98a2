#pragma once
// The handle StartCoroutine returns. Empty when nothing started (an inactive owner); reads as not
// running once its routine has ended or been stopped. `co_await handle` waits for it to end; when
// it is stopped, the waiter goes on.
#include <coroutine>
#include <cstdint>

#include "engine/sequence/Routine.h"

namespace engine {

class Coroutine {
public:
    Coroutine() = default;
    Coroutine(uint32_t task, uint32_t generation) : task_(task), generation_(generation) {}

    bool IsRunning() const;
    explicit operator bool() const { return task_ != 0; }
    bool operator==(const Coroutine&) const = default;
    uint32_t task() const { return task_; }
    uint32_t generation() const { return generation_; }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

private:
    uint32_t task_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
