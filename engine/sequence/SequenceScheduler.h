#pragma once
// Runs the started routines and the delayed calls. One per Runtime.
//
// The sequence phase first tests every suspended predicate wait, then resumes the due routines in
// the order they were started, so waits that end in one frame all go on in that frame, and a
// predicate made true during the pass is seen at the next frame's test.
//
// Stopping a suspended routine destroys its frame at once, locals included. A routine stopped
// while it runs (by itself or by code it calls) finishes the current step and ends at its next
// wait. Deactivating or destroying the owner stops its routines; disabling the behaviour does not.
#include <coroutine>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/ObjectRegistry.h"
#include "engine/runtime/CurrentInstance.h"
#include "engine/sequence/DelayedCalls.h"

namespace engine {

class Behaviour;
class Coroutine;
class Routine;

class SequenceScheduler : public CurrentInstance<SequenceScheduler> {
public:
    enum class WaitKind : uint8_t { None, NextFrame, ScaledTime, RealTime, EndOfFrame, Predicate, Routine, External };
    struct ExternalToken {
        uint32_t task;
        uint32_t generation;
        uint32_t serial;
    };
    static constexpr int kMaxPassesPerFrame = 10000;

    SequenceScheduler();
    ~SequenceScheduler();

    Coroutine Start(Behaviour& owner, std::string_view name, Routine routine);
    void Stop(const Coroutine& c);
    void StopNamed(Behaviour& owner, std::string_view name);
    void StopAll(Behaviour& owner);
    bool IsRunning(const Coroutine& c) const;

    // Frame phases.
    void RunSequencePhase();
    void RunDelayedCalls() { delayed_.RunDue(); }
    void RunEndOfFrame();

    DelayedCalls& delayedCalls() { return delayed_; }
    std::size_t runningCount() const { return order_.size() - deadInOrder_; }

    // Called by the awaitables.
    void WaitNextFrame(uint32_t task);
    void WaitTime(uint32_t task, float seconds, WaitKind kind);
    void WaitEndOfFrame(uint32_t task);
    void WaitPredicate(uint32_t task, bool (*test)(void*), void* ctx);
    // Whether the awaited routine is still running (then this task waits for it).
    bool WaitRoutine(uint32_t task, const Coroutine& target);
    ExternalToken WaitExternal(uint32_t task);
    void ResumeExternal(const ExternalToken& token);
    // Counts a wait passed without suspending; false once the frame's limit is reached (then the
    // routine is made to wait a frame).
    bool CountPass(uint32_t task);
    void SetLeaf(uint32_t task, std::coroutine_handle<> leaf);
    bool TaskFailed(uint32_t task) const;
    void Failed(uint32_t task, const char* what);

private:
    // What the phases test for every routine each frame comes first, so it shares one line.
    struct Task {
        uint32_t generation = 1;
        bool alive = false;
        bool running = false;
        bool stopRequested = false;
        bool failed = false;
        bool ready = false;
        WaitKind kind = WaitKind::None;
        int waitFrame = 0;
        double due = 0.0;
        bool (*test)(void*) = nullptr;
        void* ctx = nullptr;
        std::coroutine_handle<> top;
        std::coroutine_handle<> leaf;
        ObjectHandle owner;
        std::string name;
        uint32_t waitSerial = 0;
        uint32_t waitOn = 0;          // task awaited through a handle
        uint32_t firstWaiter = 0;     // tasks awaiting this one, linked through nextWaiter
        uint32_t nextWaiter = 0;
        uint32_t ownerPrev = 0, ownerNext = 0;
        int passFrame = -1;
        int passes = 0;
    };

    uint32_t NewTask();
    void Resume(uint32_t t);
    void End(uint32_t t);
    void Suspend(uint32_t t, WaitKind kind);
    // Every change of a task's wait goes through here, so the count of end-of-frame waits holds.
    void SetKind(Task& k, WaitKind kind) {
        endOfFrameWaits_ += (kind == WaitKind::EndOfFrame) - (k.kind == WaitKind::EndOfFrame);
        k.kind = kind;
    }
    void LinkOwner(Behaviour& owner, uint32_t t);
    void UnlinkOwner(uint32_t t);
    void ReleaseWaiters(uint32_t t);
    void Compact();
    std::string OwnerPath(const Task& task) const;

    std::vector<Task> tasks_;        // slot 0 unused
    std::vector<uint32_t> freeTasks_;
    std::vector<uint32_t> order_;    // live tasks in start order (dead ones compacted out)
    std::size_t deadInOrder_ = 0;
    int walking_ = 0;
    // Tasks waiting for the end of the frame: with none, that phase has nothing to walk.
    std::size_t endOfFrameWaits_ = 0;
    bool inEndOfFrame_ = false;
    DelayedCalls delayed_;
};

}  // namespace engine
