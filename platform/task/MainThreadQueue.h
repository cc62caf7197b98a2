#pragma once
// Callbacks posted from any thread, run on the main thread in posting order.
//
// Workers hand their answers over with Post(); the per-frame pump calls Drain(). Drain runs only
// what was posted before it began, so a callback that starts a new request (which may post at
// once, e.g. an invalid path) never sees that answer within the same drain: every answer lands in
// a later pump than the call that asked for it.
#include "engine/log/Log.h"

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <utility>

namespace platform {

class MainThreadQueue {
public:
    using Callback = std::function<void()>;

    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Any thread. After Close() posts are dropped.
    void Post(Callback callback) {
        if (!callback) return;
        std::lock_guard lock(mutex_);
        if (closed_) return;
        pending_.push_back(std::move(callback));
    }

    // Main thread only. Runs every callback that was waiting when the call began, in order, and
    // returns how many ran. A callback that throws is logged and the rest still run: one faulty
    // handler must not swallow everybody else's answers.
    std::size_t Drain() {
        std::deque<Callback> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(pending_);
        }
        std::size_t ran = 0;
        for (auto& callback : batch) {
            try {
                callback();
            } catch (const std::exception& e) {
                engine::LogError("platform: a main-thread callback threw: {}", e.what());
            } catch (...) {
                engine::LogError("platform: a main-thread callback threw a non-standard exception");
            }
            ++ran;
        }
        return ran;
    }

    std::size_t Size() const {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }
    bool Empty() const { return Size() == 0; }

    // Drops what is waiting and refuses later posts, for owners that are shutting down and must
    // not call back into a half-destroyed caller. Returns how many were dropped.
    std::size_t Close() {
        std::deque<Callback> dropped;
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
            dropped.swap(pending_);
        }
        return dropped.size();  // destroyed outside the lock: captures may post again
    }

private:
    mutable std::mutex mutex_;
    std::deque<Callback> pending_;
    bool closed_ = false;
};

}  // namespace platform
