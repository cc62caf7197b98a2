/*
 * Drives started coroutines as tasks held in slots of one vector, which a routine's step can grow
 * by starting others. Start runs a routine up to its first wait; the wait records its condition on
 * the task through Suspend, and a frame phase, an ending routine or an external token later calls
 * Resume. Resume continues the innermost frame, the leaf, and ends the task when its outermost
 * frame, the top, is done or the task has failed or been told to stop. End destroys the frames,
 * bumps the generation so old handles stop matching, and wakes the waiters.
 */
#include "engine/sequence/SequenceScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/runtime/LegacyPaths.h"
#include "engine/sequence/Coroutine.h"
#include "engine/sequence/Routine.h"
#include "engine/time/FrameClock.h"

namespace engine {
// ---- Routine glue ----

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    // A finished child makes its parent the leaf and transfers straight into it, within the same
    // Resume. An outermost routine, or one whose task has failed, returns a no-op handle: control
    // falls back to Resume, which ends the task, so a parent does not run on after its child
    // threw.
    promise_type& p = h.promise();
    if (p.parent && p.scheduler && !p.scheduler->TaskFailed(p.task)) {
        p.scheduler->SetLeaf(p.task, p.parent);
        return p.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (!scheduler) return;
    try {
        throw;
    } catch (const std::exception& e) {
        scheduler->Failed(task, e.what());
    } catch (...) {
        scheduler->Failed(task, "an unknown exception");
    }
}

// The child takes the parent's task number, so its waits suspend the same task. The leaf is set
// before the child starts, because the child may suspend in its first step and the next Resume
// must find it.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.scheduler = parent.promise().scheduler;
    child.task = parent.promise().task;
    child.parent = parent;
    child.scheduler->SetLeaf(child.task, handle_);
    return handle_;
}

bool Coroutine::IsRunning() const { return SequenceScheduler::Current().IsRunning(*this); }

bool Coroutine::await_suspend(Routine::Handle h) const {
    return h.promise().scheduler->WaitRoutine(h.promise().task, *this);
}

// ---- scheduler ----

SequenceScheduler::SequenceScheduler() : tasks_(1) {
    Lifecycle::stopRoutines = [](Behaviour& b) { SequenceScheduler::Current().StopAll(b); };
    Lifecycle::dropInvokes = [](Behaviour& b) { SequenceScheduler::Current().delayedCalls().CancelAll(b); };
}

SequenceScheduler::~SequenceScheduler() {
    for (std::size_t t = 1; t < tasks_.size(); ++t) {
        if (tasks_[t].alive && tasks_[t].top) {
            auto top = tasks_[t].top;
            tasks_[t].alive = false;
            tasks_[t].top = {};
            top.destroy();
        }
    }
}

// May reallocate tasks_, so no Task reference may be held across it. A reused slot keeps its
// generation count.
uint32_t SequenceScheduler::NewTask() {
    if (!freeTasks_.empty()) {
        uint32_t t = freeTasks_.back();
        freeTasks_.pop_back();
        return t;
    }
    tasks_.emplace_back();
    return static_cast<uint32_t>(tasks_.size() - 1);
}

Coroutine SequenceScheduler::Start(Behaviour& owner, std::string_view name, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint32_t t = NewTask();
    {
        Task& k = tasks_[t];
        k.alive = true;
        k.running = false;
        k.stopRequested = false;
        k.failed = false;
        k.ready = false;
        SetKind(k, WaitKind::None);
        k.top = h;
        k.leaf = h;
        k.owner = owner.handle();
        k.name.assign(name.data(), name.size());
        k.firstWaiter = k.nextWaiter = k.waitOn = 0;
        k.passFrame = -1;
        k.passes = 0;
    }
    h.promise().scheduler = this;
    h.promise().task = t;
    LinkOwner(owner, t);
    order_.push_back(t);
    // Read before the first step: a routine that ends inside it has its generation bumped, say
    // from 1 to 2, so the handle returned with 1 reads as not running even if the slot is reused.
    uint32_t gen = tasks_[t].generation;
    Resume(t);
    return Coroutine(t, gen);
}

bool SequenceScheduler::IsRunning(const Coroutine& c) const {
    if (c.task() == 0 || c.task() >= tasks_.size()) return false;
    const Task& k = tasks_[c.task()];
    return k.alive && k.generation == c.generation();
}

bool SequenceScheduler::TaskFailed(uint32_t task) const { return task < tasks_.size() && tasks_[task].failed; }

void SequenceScheduler::Stop(const Coroutine& c) {
    if (!IsRunning(c)) return;
    Task& k = tasks_[c.task()];
    if (k.running) {
        k.stopRequested = true;
        return;
    }
    End(c.task());
}

void SequenceScheduler::StopNamed(Behaviour& owner, std::string_view name) {
    uint32_t t = owner.routineHead_;
    while (t) {
        uint32_t next = tasks_[t].ownerNext;
        // Stopping t runs its locals' destructors, which may end the next task too. The saved
        // generation tells whether next is still the same task; if not, its links can't be
        // followed and the walk ends.
        uint32_t nextGen = next ? tasks_[next].generation : 0;
        if (tasks_[t].name == name) Stop(Coroutine(t, tasks_[t].generation));
        if (next && (!tasks_[next].alive || tasks_[next].generation != nextGen)) break;
        t = next;
    }
}

void SequenceScheduler::StopAll(Behaviour& owner) {
    // Each stop unlinks its task; ending one may run destructors that stop others.
    uint32_t guard = 0;
    while (owner.routineHead_ && guard++ < 1000000) {
        uint32_t t = owner.routineHead_;
        bool wasRunning = tasks_[t].running;
        Stop(Coroutine(t, tasks_[t].generation));
        if (wasRunning) {
            // Ends at its next wait; take it off the owner now so the walk moves on.
            UnlinkOwner(t);
        }
    }
}

void SequenceScheduler::LinkOwner(Behaviour& owner, uint32_t t) {
    Task& k = tasks_[t];
    k.ownerPrev = 0;
    k.ownerNext = owner.routineHead_;
    if (owner.routineHead_) tasks_[owner.routineHead_].ownerPrev = t;
    owner.routineHead_ = t;
}

// A task with no ownerPrev is the list head, so the owner's routineHead_ moves on if the owner
// still resolves. Clearing the owner handle makes a later End skip the unlink, and OwnerPath then
// gives "(gone)".
void SequenceScheduler::UnlinkOwner(uint32_t t) {
    Task& k = tasks_[t];
    if (k.ownerPrev) {
        tasks_[k.ownerPrev].ownerNext = k.ownerNext;
    } else if (auto* b = static_cast<Behaviour*>(ObjectRegistry::Resolve(k.owner))) {
        if (b->routineHead_ == t) b->routineHead_ = k.ownerNext;
    }
    if (k.ownerNext) tasks_[k.ownerNext].ownerPrev = k.ownerPrev;
    k.ownerPrev = k.ownerNext = 0;
    k.owner = {};
}

void SequenceScheduler::Resume(uint32_t t) {
    {
        Task& k = tasks_[t];
        if (!k.alive || k.running) return;
        SetKind(k, WaitKind::None);
        k.running = true;
    }
    std::coroutine_handle<> leaf = tasks_[t].leaf;
    leaf.resume();
    Task& k = tasks_[t];  // the task list may have grown during the step
    k.running = false;
    if (k.failed || k.stopRequested || !k.top || k.top.done()) End(t);
}

// The task is marked dead, unlinked and given a new generation before its frame is destroyed, so
// destructors that query or stop it find it ended, and a nested End returns at once.
void SequenceScheduler::End(uint32_t t) {
    std::coroutine_handle<> top;
    {
        Task& k = tasks_[t];
        if (!k.alive) return;
        top = k.top;
        k.top = {};
        k.leaf = {};
        k.alive = false;
        // With waiters linked as 5, 3, 2, ending 3 makes 5 point to 2. The link pointer starts at
        // firstWaiter, so removing the head needs no special case.
        if (k.kind == WaitKind::Routine && k.waitOn) {
            // Leave the waiter list of the routine this one was waiting for.
            uint32_t* link = &tasks_[k.waitOn].firstWaiter;
            while (*link && *link != t) link = &tasks_[*link].nextWaiter;
            if (*link == t) *link = k.nextWaiter;
        }
        SetKind(k, WaitKind::None);
        k.generation += 1;
        if (k.generation == 0) k.generation = 1;
        if (k.ownerPrev || k.owner.slot) UnlinkOwner(t);
        ++deadInOrder_;
    }
    // Locals are destructed here; their destructors may start or stop other routines.
    if (top) top.destroy();
    ReleaseWaiters(t);
    if (walking_ == 0) Compact();
}

// The list is detached first, and each next is read before its task is resumed, because a resumed
// routine may at once wait on another and reuse nextWaiter. Tasks that began waiting as 2, 3, 5
// are stored as 5, 3, 2 and turned back.
void SequenceScheduler::ReleaseWaiters(uint32_t t) {
    uint32_t w = tasks_[t].firstWaiter;
    tasks_[t].firstWaiter = 0;
    // The list is newest first; resume in the order they began waiting.
    uint32_t reversed = 0;
    while (w) {
        uint32_t next = tasks_[w].nextWaiter;
        tasks_[w].nextWaiter = reversed;
        reversed = w;
        w = next;
    }
    while (reversed) {
        uint32_t next = tasks_[reversed].nextWaiter;
        tasks_[reversed].nextWaiter = 0;
        Task& k = tasks_[reversed];
        // An earlier waiter's step may have ended this one, so its wait is checked again.
        if (k.alive && k.kind == WaitKind::Routine && k.waitOn == t) {
            k.waitOn = 0;
            Resume(reversed);
        }
        reversed = next;
    }
}

// Must run only while walking_ is 0, since the phases hold indices into order_. This is the one
// place where slots become free for reuse; erasing keeps the rest in start order.
void SequenceScheduler::Compact() {
    if (deadInOrder_ == 0) return;
    std::erase_if(order_, [this](uint32_t t) {
        if (tasks_[t].alive) return false;
        freeTasks_.push_back(t);
        return true;
    });
    deadInOrder_ = 0;
}

std::string SequenceScheduler::OwnerPath(const Task& k) const {
    if (auto* b = static_cast<Behaviour*>(ObjectRegistry::Resolve(k.owner))) return b->gameObject().Path();
    return "(gone)";
}

// The new serial makes external tokens from earlier waits stale. Clearing ready keeps a predicate
// wait begun after the test pass from being resumed on an old result.
void SequenceScheduler::Suspend(uint32_t t, WaitKind kind) {
    Task& k = tasks_[t];
    SetKind(k, kind);
    k.ready = false;
    k.waitFrame = FrameClock::Current().frameCount();
    k.waitSerial += 1;
}

void SequenceScheduler::WaitNextFrame(uint32_t t) { Suspend(t, WaitKind::NextFrame); }

void SequenceScheduler::WaitTime(uint32_t t, float seconds, WaitKind kind) {
    // Written as a negated test so that NaN, like zero and negatives, waits for the next frame.
    if (!(seconds > 0.0f)) {
        Suspend(t, WaitKind::NextFrame);
        return;
    }
    Suspend(t, kind);
    FrameClock& clock = FrameClock::Current();
    double start = kind == WaitKind::ScaledTime ? clock.time() : clock.unscaledTime();
    tasks_[t].due = start + static_cast<double>(seconds) - 1e-6;
}

void SequenceScheduler::WaitEndOfFrame(uint32_t t) {
    Suspend(t, WaitKind::EndOfFrame);
    // A wait begun during the phase in frame 7 gets waitFrame 8, so the walk in progress, which
    // takes waitFrame <= 7, passes over it even if the task comes later in the order.
    if (inEndOfFrame_) tasks_[t].waitFrame += 1;
}

void SequenceScheduler::WaitPredicate(uint32_t t, bool (*test)(void*), void* ctx) {
    Suspend(t, WaitKind::Predicate);
    tasks_[t].test = test;
    tasks_[t].ctx = ctx;
}

// False means the caller goes on without suspending: the target has ended, or is the caller
// itself, which could never end while waiting.
bool SequenceScheduler::WaitRoutine(uint32_t t, const Coroutine& target) {
    if (!IsRunning(target)) return false;
    if (target.task() == t) {
        LogError("routine '{}' on '{}' waits for itself; it goes on", tasks_[t].name, OwnerPath(tasks_[t]));
        return false;
    }
    Suspend(t, WaitKind::Routine);
    tasks_[t].waitOn = target.task();
    tasks_[t].nextWaiter = tasks_[target.task()].firstWaiter;
    tasks_[target.task()].firstWaiter = t;
    return true;
}

SequenceScheduler::ExternalToken SequenceScheduler::WaitExternal(uint32_t t) {
    Suspend(t, WaitKind::External);
    return {t, tasks_[t].generation, tasks_[t].waitSerial};
}

// Ignores a token unless the task is still in the very wait that made it: a token with serial 4
// does nothing once the task has begun wait 5.
void SequenceScheduler::ResumeExternal(const ExternalToken& token) {
    if (token.task == 0 || token.task >= tasks_.size()) return;
    Task& k = tasks_[token.task];
    if (!k.alive || k.generation != token.generation || k.kind != WaitKind::External || k.waitSerial != token.serial)
        return;
    Resume(token.task);
}

bool SequenceScheduler::CountPass(uint32_t t) {
    Task& k = tasks_[t];
    int frame = FrameClock::Current().frameCount();
    if (k.passFrame != frame) {
        k.passFrame = frame;
        k.passes = 0;
    }
    // Pass 10,000 still returns true; pass 10,001 returns false, and the count restarts for the
    // next frame.
    if (++k.passes > kMaxPassesPerFrame) {
        LogError("routine '{}' on '{}' passed {} waits without waiting in one frame; it waits for the next frame",
                 k.name, OwnerPath(k), kMaxPassesPerFrame);
        k.passes = 0;
        k.passFrame = frame + 1;
        return false;
    }
    return true;
}

void SequenceScheduler::SetLeaf(uint32_t t, std::coroutine_handle<> leaf) { tasks_[t].leaf = leaf; }

void SequenceScheduler::Failed(uint32_t t, const char* what) {
    Task& k = tasks_[t];
    k.failed = true;
    LogError("routine '{}' on '{}' threw: {}", k.name, OwnerPath(k), what);
}

void SequenceScheduler::RunSequencePhase() {
    FrameClock& clock = FrameClock::Current();
    const int frame = clock.frameCount();
    const double time = clock.time();
    const double real = clock.unscaledTime();
    ++walking_;
    // The count is fixed here, so routines started during the phase, whose first step already ran
    // in Start, are not visited in this pass. walking_ holds off Compact so that the indices stay
    // put.
    const std::size_t n = order_.size();
    // Every predicate first, so waits released by one frame's state all go on in that frame.
    for (std::size_t i = 0; i < n; ++i) {
        uint32_t t = order_[i];
        Task& k = tasks_[t];
        if (!k.alive || k.running || k.kind != WaitKind::Predicate) continue;
        // Copied out because the test may start routines and grow tasks_, after which k would
        // dangle; the result is written through tasks_[t].
        bool (*test)(void*) = k.test;
        void* ctx = k.ctx;
        bool ready = false;
        try {
            ready = test(ctx);
        } catch (const std::exception& e) {
            tasks_[t].failed = true;
            LogError("wait condition of routine '{}' on '{}' threw: {}", tasks_[t].name, OwnerPath(tasks_[t]), e.what());
        }
        // A failed test counts as ready so that the second loop reaches the task, which it ends
        // rather than resumes.
        tasks_[t].ready = ready || tasks_[t].failed;
    }
    for (std::size_t i = 0; i < n; ++i) {
        uint32_t t = order_[i];
        Task& k = tasks_[t];
        if (!k.alive || k.running) continue;
        bool due = false;
        switch (k.kind) {
            case WaitKind::NextFrame: due = frame > k.waitFrame; break;
            case WaitKind::ScaledTime: due = frame > k.waitFrame && time >= k.due; break;
            case WaitKind::RealTime: due = frame > k.waitFrame && real >= k.due; break;
            case WaitKind::Predicate: due = k.ready; break;
            // EndOfFrame, Routine and External waits are resumed elsewhere: by RunEndOfFrame,
            // ReleaseWaiters and ResumeExternal.
            default: break;
        }
        if (!due) continue;
        if (k.failed) {
            End(t);
            continue;
        }
        Resume(t);
    }
    --walking_;
    if (walking_ == 0) Compact();
}

void SequenceScheduler::RunEndOfFrame() {
    // With no waits of this kind the walk is skipped unless legacyFramePaths forces it; dead tasks
    // are still compacted.
    if (endOfFrameWaits_ == 0 && !legacyFramePaths) {
        if (walking_ == 0) Compact();
        return;
    }
    const int frame = FrameClock::Current().frameCount();
    inEndOfFrame_ = true;
    ++walking_;
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        uint32_t t = order_[i];
        Task& k = tasks_[t];
        if (k.alive && !k.running && k.kind == WaitKind::EndOfFrame && k.waitFrame <= frame) Resume(t);
    }
    --walking_;
    inEndOfFrame_ = false;
    if (walking_ == 0) Compact();
}

}  // namespace engine
