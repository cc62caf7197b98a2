#pragma once
// What a routine can wait for:
//   co_await NextFrame();                  the next frame's sequence phase
//   co_await WaitForSeconds(s);            scaled time: first sequence phase where the clock reads
//                                          start + s - 1 us, never the frame the wait began in
//   co_await WaitForSecondsRealtime(s);    the same on the real clock, so it runs at time scale 0
//   co_await WaitForEndOfFrame();          this frame's end-of-frame phase (the next one when
//                                          awaited during that phase)
//   co_await WaitUntil(pred) / WaitWhile(pred)
//                                          tested at once (going straight on if satisfied), then
//                                          once per frame before the sequence phase resumes anyone,
//                                          at time scale 0 too
//   co_await WaitCustom(wait);             polls wait.keepWaiting() the same way
//   co_await WaitForTask(task);            until task.Done(): any type with `bool Done() const`
//   co_await Sub();  co_await handle;      a child routine; another started routine
// A routine passing more than 10,000 satisfied waits in one frame is made to wait a frame, with an
// error naming its owner.
#include <concepts>
#include <cstdint>
#include <vector>

#include "engine/sequence/Coroutine.h"
#include "engine/sequence/Routine.h"
#include "engine/sequence/SequenceScheduler.h"

namespace engine {

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().scheduler->WaitNextFrame(h.promise().task); }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().scheduler->WaitTime(h.promise().task, seconds, SequenceScheduler::WaitKind::ScaledTime);
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().scheduler->WaitTime(h.promise().task, seconds, SequenceScheduler::WaitKind::RealTime);
    }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().scheduler->WaitEndOfFrame(h.promise().task); }
    void await_resume() const noexcept {}
};

// A predicate wait keeps its callable inside the waiting frame, so waiting allocates nothing.
template <typename F, bool Until>
struct PredicateWait {
    F pred;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) {
        SequenceScheduler& s = *h.promise().scheduler;
        uint32_t task = h.promise().task;
        if (Test(this) && s.CountPass(task)) return false;
        s.WaitPredicate(task, &PredicateWait::Test, this);
        return true;
    }
    void await_resume() const noexcept {}
    static bool Test(void* self) {
        auto* w = static_cast<PredicateWait*>(self);
        return Until ? static_cast<bool>(w->pred()) : !static_cast<bool>(w->pred());
    }
};

template <typename F>
auto WaitUntil(F pred) {
    return PredicateWait<F, true>{std::move(pred)};
}
template <typename F>
auto WaitWhile(F pred) {
    return PredicateWait<F, false>{std::move(pred)};
}

// A wait with its own state, polled once per frame.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool keepWaiting() = 0;
};

inline auto WaitCustom(CustomWait& wait) {
    auto* w = &wait;
    return WaitWhile([w] { return w->keepWaiting(); });
}

template <typename T>
concept Task = requires(const T& t) {
    { t.Done() } -> std::convertible_to<bool>;
};

template <Task T>
auto WaitForTask(const T& task) {
    const T* t = &task;
    return WaitUntil([t] { return static_cast<bool>(t->Done()); });
}

// For engine modules whose objects can be awaited and end at a known moment (tweens, say):
// routines waiting on the list go on as soon as ResumeAll is called, in the same phase.
//     auto operator co_await() { return waiters_.Wait(); }   ...   waiters_.ResumeAll();
class RoutineWaitList {
public:
    struct Awaiter {
        RoutineWaitList* list;
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Routine::Handle h) {
            list->tokens_.push_back(h.promise().scheduler->WaitExternal(h.promise().task));
        }
        void await_resume() const noexcept {}
    };
    // When `alreadyDone`, the awaiting routine goes straight on.
    Awaiter Wait(bool alreadyDone = false) { return Awaiter{this, alreadyDone}; }
    void ResumeAll() {
        std::vector<SequenceScheduler::ExternalToken> tokens;
        tokens.swap(tokens_);
        for (auto& t : tokens) SequenceScheduler::Current().ResumeExternal(t);
    }
    bool empty() const { return tokens_.empty(); }

private:
    std::vector<SequenceScheduler::ExternalToken> tokens_;
};

}  // namespace engine
