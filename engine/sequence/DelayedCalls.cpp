/*
 * Keeps a flat list of named callbacks, each tied to a behaviour's handle and a due time, and runs
 * those that have come due. Cancelling marks entries dead; they are erased at once only when no
 * run is in progress, because RunDue holds indices into the list. RunDue collects the due entries,
 * sorts their indices, runs them and then sweeps out the dead.
 */
#include "engine/sequence/DelayedCalls.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/time/FrameClock.h"

namespace engine {

// A zero, negative or NaN delay counts as 0, so the call is due at the current time but still
// waits for a later frame. The microsecond taken off lets a clock that sums to just under the
// target count: at time 10.0 with a delay of 0.5, due is 10.499999.
void DelayedCalls::Schedule(Behaviour& owner, std::string_view name, std::function<void()> fn, float seconds) {
    FrameClock& clock = FrameClock::Current();
    double delay = seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    calls_.push_back(Call{owner.handle(), std::string(name), std::move(fn), clock.time() + delay - 1e-6,
                          clock.frameCount(), nextSeq_++, false});
}

void DelayedCalls::Cancel(const Behaviour& owner, std::string_view name) {
    for (auto& c : calls_) {
        if (!c.dead && c.owner == owner.handle() && c.name == name) c.dead = true;
    }
    if (running_ == 0) std::erase_if(calls_, [](const Call& c) { return c.dead; });
}

void DelayedCalls::CancelAll(const Behaviour& owner) {
    for (auto& c : calls_) {
        if (c.owner == owner.handle()) c.dead = true;
    }
    if (running_ == 0) std::erase_if(calls_, [](const Call& c) { return c.dead; });
}

bool DelayedCalls::IsPending(const Behaviour& owner, std::string_view name) const {
    for (auto& c : calls_) {
        if (!c.dead && c.owner == owner.handle() && c.name == name) return true;
    }
    return false;
}

bool DelayedCalls::IsPending(const Behaviour& owner) const {
    for (auto& c : calls_) {
        if (!c.dead && c.owner == owner.handle()) return true;
    }
    return false;
}

std::size_t DelayedCalls::pendingCount() const {
    std::size_t n = 0;
    for (auto& c : calls_) n += c.dead ? 0 : 1;
    return n;
}

void DelayedCalls::RunDue() {
    if (calls_.empty()) return;
    FrameClock& clock = FrameClock::Current();
    const int frame = clock.frameCount();
    const double time = clock.time();
    due_.clear();
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const Call& c = calls_[i];
        if (!c.dead && frame > c.frame && time >= c.due) due_.push_back(i);
    }
    if (due_.empty()) return;
    // Equal due times fall back to seq, since std::sort does not keep the order of ties.
    std::sort(due_.begin(), due_.end(), [this](std::size_t a, std::size_t b) {
        if (calls_[a].due != calls_[b].due) return calls_[a].due < calls_[b].due;
        return calls_[a].seq < calls_[b].seq;
    });
    ++running_;
    for (std::size_t i : due_) {
        if (calls_[i].dead) continue;  // cancelled by an earlier call
        // Marked dead before it runs, so inside its own callback the call is no longer pending,
        // and one rescheduled there under the same name is a new entry.
        calls_[i].dead = true;
        auto* owner = static_cast<Behaviour*>(ObjectRegistry::Resolve(calls_[i].owner));
        if (!owner || owner->IsDestroying()) continue;
        // Moved out: the call may schedule more calls and grow the list.
        std::function<void()> fn = std::move(calls_[i].fn);
        try {
            fn();
        } catch (const std::exception& e) {
            LogError("delayed call '{}' on '{}' threw: {}", calls_[i].name, owner->gameObject().Path(), e.what());
        }
    }
    --running_;
    std::erase_if(calls_, [](const Call& c) { return c.dead; });
}

}  // namespace engine
