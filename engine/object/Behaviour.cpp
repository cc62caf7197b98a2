/*
 * Passes a behaviour's timed work on to the current SequenceScheduler, routines to the scheduler
 * itself and delayed calls to its delayedCalls(), with *this as the owner in all but stopping by
 * handle.
 */
#include "engine/object/Behaviour.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/SequenceScheduler.h"

namespace engine {

bool Behaviour::isActiveAndEnabled() const { return enabled() && gameObject().activeInHierarchy(); }

Coroutine Behaviour::StartCoroutine(Routine routine) { return StartCoroutine(std::string_view(), std::move(routine)); }

Coroutine Behaviour::StartCoroutine(std::string_view name, Routine routine) {
    if (!gameObject().activeInHierarchy() || IsDestroying()) {
        // The space goes in only with a name: "StartCoroutine Fade: ..." when named,
        // "StartCoroutine: ..." when not.
        LogWarning("StartCoroutine{}{}: '{}' is not active; nothing started", name.empty() ? "" : " ", name,
                   gameObject().Path());
        return {};
    }
    return SequenceScheduler::Current().Start(*this, name, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) { SequenceScheduler::Current().Stop(routine); }

void Behaviour::StopCoroutine(std::string_view name) { SequenceScheduler::Current().StopNamed(*this, name); }

void Behaviour::StopAllCoroutines() { SequenceScheduler::Current().StopAll(*this); }

void Behaviour::Invoke(std::string_view name, std::function<void()> fn, float seconds) {
    // Unlike StartCoroutine, this doesn't ask whether the object is active, so a call can be
    // scheduled on an inactive one. Once destruction has begun the request is dropped without a
    // log line and fn is discarded.
    if (IsDestroying()) return;
    SequenceScheduler::Current().delayedCalls().Schedule(*this, name, std::move(fn), seconds);
}

void Behaviour::CancelInvoke(std::string_view name) { SequenceScheduler::Current().delayedCalls().Cancel(*this, name); }

void Behaviour::CancelInvoke() { SequenceScheduler::Current().delayedCalls().CancelAll(*this); }

bool Behaviour::IsInvoking(std::string_view name) const {
    return SequenceScheduler::Current().delayedCalls().IsPending(*this, name);
}

bool Behaviour::IsInvoking() const { return SequenceScheduler::Current().delayedCalls().IsPending(*this); }

}  // namespace engine
