#pragma once
// The answer to an asynchronous platform request, read by the game once per frame.
//
// A Task changes state only inside the per-frame pump: the worker that produced a result posts
// the completion to a MainThreadQueue, and the pump applies it. So a task never changes state in
// the middle of a frame, and code that checks Done() and then reads Result() sees one story.
// Everything here is main-thread only; workers hold a TaskSource but only ever move it into a
// posted callback.
#include <cassert>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform {

enum class TaskState { Running, Completed, Faulted, Cancelled };

template <typename T>
class TaskSource;

template <typename T>
class Task {
public:
    // An empty task stands for "nothing was started": it reads as cancelled and done, so a wait
    // on it can never hang a sequence.
    Task() = default;

    bool Valid() const { return state_ != nullptr; }
    TaskState State() const { return state_ ? state_->state : TaskState::Cancelled; }
    bool Done() const { return State() != TaskState::Running; }
    bool IsCompleted() const { return State() == TaskState::Completed; }
    bool IsFaulted() const { return State() == TaskState::Faulted; }
    bool IsCancelled() const { return State() == TaskState::Cancelled; }

    // The result of a completed task. Asking before completion is a programming error.
    template <typename U = T>
        requires(!std::is_void_v<U>)
    const U& Result() const {
        assert(IsCompleted() && "Task::Result read before the task completed");
        return *state_->result;
    }

    // Why the task faulted (or was cancelled); empty otherwise.
    const std::string& Error() const {
        static const std::string none;
        return state_ ? state_->error : none;
    }

    // Marks the task as no longer wanted. The work itself still runs to its end; when its answer
    // reaches the pump the task becomes Cancelled instead of Completed or Faulted and the result is
    // dropped. A task that is already done is left as it is.
    void Cancel() {
        if (state_) state_->cancelRequested = true;
    }
    bool CancelRequested() const { return state_ && state_->cancelRequested; }

private:
    friend class TaskSource<T>;
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    struct Shared {
        TaskState state = TaskState::Running;
        bool cancelRequested = false;
        std::optional<Stored> result;
        std::string error;
    };
    explicit Task(std::shared_ptr<Shared> state) : state_(std::move(state)) {}

    std::shared_ptr<Shared> state_;
};

// The producing side of a task. Its setters are for the pump: call them from a callback that a
// MainThreadQueue runs, never from a worker. Only the first answer counts.
template <typename T>
class TaskSource {
    using Shared = typename Task<T>::Shared;

public:
    TaskSource() : state_(std::make_shared<Shared>()) {}

    Task<T> GetTask() const { return Task<T>(state_); }
    bool Pending() const { return state_->state == TaskState::Running; }

    template <typename U = T>
        requires(!std::is_void_v<U>)
    bool Complete(U value) {
        if (!Pending()) return false;
        if (state_->cancelRequested) return Settle(TaskState::Cancelled, "cancelled");
        state_->result.emplace(std::move(value));
        return Settle(TaskState::Completed, {});
    }

    template <typename U = T>
        requires std::is_void_v<U>
    bool Complete() {
        if (!Pending()) return false;
        if (state_->cancelRequested) return Settle(TaskState::Cancelled, "cancelled");
        state_->result.emplace();
        return Settle(TaskState::Completed, {});
    }

    bool Fault(std::string error) {
        if (!Pending()) return false;
        if (state_->cancelRequested) return Settle(TaskState::Cancelled, "cancelled");
        return Settle(TaskState::Faulted, std::move(error));
    }

    // For producers that give up on their own (a deadline passed while a thread still resolves).
    bool Cancel() {
        if (!Pending()) return false;
        return Settle(TaskState::Cancelled, "cancelled");
    }

private:
    bool Settle(TaskState state, std::string error) {
        state_->state = state;
        state_->error = std::move(error);
        return true;
    }

    std::shared_ptr<Shared> state_;
};

}  // namespace platform
