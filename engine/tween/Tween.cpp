/*
 * Turns the public tween calls into edits of slots held by the running TweenModule. Making a tween
 * fills a slot and returns its index and generation; later calls look the slot up again through
 * that pair, so a stale handle finds nothing and the call has no effect. Nothing is animated here:
 * the module's pass reads the settings, and Kill hands over to its CompleteNow or Finish. With no
 * runtime, the makers return an empty handle that can still be chained.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TweenModule.h"

namespace engine {

namespace {

TweenModule* Module(const char* call) {
    TweenModule* m = TweenModule::Current();
    // Keyed by the call name, so Move and Scale are reported separately. The null result is passed
    // on, and the makers answer it with an empty handle.
    if (!m) LogErrorOnce(fmt::format("tween-no-runtime:{}", call), "Tween::{} with no running Runtime; nothing is tweened", call);
    return m;
}

}  // namespace

// ---- making ----

Tween Tween::Move(Transform& target, const Vector3& to, float duration) {
    return TweenModule::MakeTransform(Module("Move"), TweenModule::Kind::Move, target, {to.x, to.y, to.z, 0.0f},
                                      duration);
}

Tween Tween::LocalMove(Transform& target, const Vector3& to, float duration) {
    return TweenModule::MakeTransform(Module("LocalMove"), TweenModule::Kind::LocalMove, target,
                                      {to.x, to.y, to.z, 0.0f}, duration);
}

Tween Tween::Scale(Transform& target, const Vector3& to, float duration) {
    return TweenModule::MakeTransform(Module("Scale"), TweenModule::Kind::Scale, target, {to.x, to.y, to.z, 0.0f},
                                      duration);
}

Tween Tween::Rotate(Transform& target, const Vector3& euler, float duration) {
    // Converted once here; the four components travel in the same Vector4 that positions use.
    const Quaternion q = Quaternion::Euler(euler);
    return TweenModule::MakeTransform(Module("Rotate"), TweenModule::Kind::Rotate, target, {q.x, q.y, q.z, q.w},
                                      duration);
}

Tween Tween::LocalJump(Transform& target, const Vector3& to, float power, int jumps, float duration, bool snapping) {
    TweenModule* m = Module("LocalJump");
    Tween t = TweenModule::MakeTransform(m, TweenModule::Kind::Jump, target, {to.x, to.y, to.z, 0.0f}, duration);
    // Without a module t is empty, so there is no slot to fill.
    if (TweenModule::Slot* s = m ? m->Get(t) : nullptr) {
        s->power = power;
        s->jumps = jumps;
        s->snapping = snapping;
        // Replaces the default ease; a SetEase chained afterwards still wins.
        s->ease = Ease::Linear;
    }
    return t;
}

Tween Tween::MakeFade(Component& target, FadeGetFn get, FadeSetFn set, float alpha, float duration) {
    TweenModule* m = Module("Fade");
    if (!m) return {};
    Tween t = m->Make(TweenModule::Kind::Fade, duration);
    // Make has just brought this slot to life, so Get cannot return null here.
    TweenModule::Slot& s = *m->Get(t);
    s.component = target.handle();
    s.target = target.gameObject().handle();
    s.targetDeactivations = target.gameObject().deactivationCount();
    // Both functions downcast the component to the type they were instantiated for, so they must
    // match target's real type; Fade takes all three from the same T.
    s.fadeGet = get;
    s.fadeSet = set;
    s.to = {alpha, 0.0f, 0.0f, 0.0f};
    return t;
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    // Values of one to four floats are widened to a Vector4 so one code path serves them all.
    // Unused components are 0 at both ends and stay 0 in between.
    return TweenModule::MakeValue(
        Module("To"), TweenModule::Kind::Float, [g = std::move(getter)] { return Vector4(g(), 0.0f, 0.0f, 0.0f); },
        [s = std::move(setter)](const Vector4& v) { s(v.x); }, {to, 0.0f, 0.0f, 0.0f}, duration);
}

Tween Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float duration) {
    return TweenModule::MakeValue(
        Module("To"), TweenModule::Kind::Vec2,
        [g = std::move(getter)] {
            const Vector2 v = g();
            return Vector4(v.x, v.y, 0.0f, 0.0f);
        },
        [s = std::move(setter)](const Vector4& v) { s(Vector2(v.x, v.y)); }, {to.x, to.y, 0.0f, 0.0f}, duration);
}

Tween Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration) {
    return TweenModule::MakeValue(
        Module("To"), TweenModule::Kind::Vec3,
        [g = std::move(getter)] {
            const Vector3 v = g();
            return Vector4(v.x, v.y, v.z, 0.0f);
        },
        [s = std::move(setter)](const Vector4& v) { s(Vector3(v.x, v.y, v.z)); }, {to.x, to.y, to.z, 0.0f},
        duration);
}

Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration) {
    return TweenModule::MakeValue(
        Module("To"), TweenModule::Kind::Colour,
        [g = std::move(getter)] {
            const Color c = g();
            return Vector4(c.r, c.g, c.b, c.a);
        },
        [s = std::move(setter)](const Vector4& v) { s(Color(v.x, v.y, v.z, v.w)); }, {to.r, to.g, to.b, to.a},
        duration);
}

Tween Tween::DelayedCall(float seconds, std::function<void()> fn) {
    TweenModule* m = Module("DelayedCall");
    if (!m) return {};
    // The delay is the tween's duration, and fn runs when the tween finishes complete. A plain
    // Kill therefore drops the call, Complete runs it at once, and with three loops of 1 s it runs
    // once, after 3 s.
    Tween t = m->Make(TweenModule::Kind::Call, seconds);
    m->Get(t)->call = std::move(fn);
    return t;
}

int Tween::KillAll(const GameObject& obj, bool complete) {
    TweenModule* m = TweenModule::Current();
    return m ? m->KillAll(obj, complete) : 0;
}

// ---- settings ----

template <typename F>
Tween& Tween::Edit(F&& f) {
    // The slot is looked up for each edit and not kept, since the tween may have ended between two
    // calls on the same handle.
    if (TweenModule* m = TweenModule::Current()) {
        if (TweenModule::Slot* s = m->Get(*this)) f(*s);
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return Edit([&](TweenModule::Slot& s) { s.ease = ease; });
}

Tween& Tween::SetDelay(float seconds) {
    return Edit([&](TweenModule::Slot& s) {
        // Ignored after the start, when the delay has already been taken off the elapsed time.
        // Before it, time already waited counts: after 0.3 s, a new delay of 0.5 leaves 0.2 s.
        // Negative, NaN and infinite delays become 0.
        if (!s.started) s.delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    });
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    return Edit([&](TweenModule::Slot& s) {
        // Any negative count means endless, and 0 is raised to one play.
        s.loops = loops < 0 ? -1 : std::max(1, loops);
        s.loopType = type;
    });
}

Tween& Tween::SetUnscaled(bool unscaled) {
    return Edit([&](TweenModule::Slot& s) { s.unscaled = unscaled; });
}

Tween& Tween::SetLink(GameObject& obj) {
    return Edit([&](TweenModule::Slot& s) {
        s.link = obj.handle();
        // The count at this moment is the baseline: a later deactivation ends the tween even if
        // the object is active again by the next step.
        s.linkDeactivations = obj.deactivationCount();
    });
}

Tween& Tween::SetTarget(GameObject& obj) {
    // Changes only whose lifetime the tween follows and how KillAll finds it; the component being
    // written stays the same.
    return Edit([&](TweenModule::Slot& s) {
        s.target = obj.handle();
        s.targetDeactivations = obj.deactivationCount();
    });
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    // There is one callback per tween, so a second call replaces the first.
    return Edit([&](TweenModule::Slot& s) { s.onComplete = std::move(fn); });
}

Tween& Tween::OnKill(std::function<void()> fn) {
    // Runs on completion as well, after OnComplete.
    return Edit([&](TweenModule::Slot& s) { s.onKill = std::move(fn); });
}

// ---- control ----

void Tween::Kill(bool complete) {
    TweenModule* m = TweenModule::Current();
    // CompleteNow and Finish take a bare index, so a stale handle must be stopped here or it would
    // end whichever tween now holds the slot.
    if (!m || !m->Get(*this)) return;
    if (complete) {
        m->CompleteNow(slot_);
    } else {
        m->Finish(slot_, false);
    }
}

void Tween::Pause() {
    // Holds the delay too, since a paused tween gathers no time.
    Edit([](TweenModule::Slot& s) { s.paused = true; });
}

void Tween::Play() {
    Edit([](TweenModule::Slot& s) { s.paused = false; });
}

bool Tween::IsActive() const {
    const TweenModule* m = TweenModule::Current();
    const TweenModule::Slot* s = m ? m->Get(*this) : nullptr;
    // A tween whose object has gone keeps its slot until the next step, so being in the slot is
    // not enough.
    return s && !m->Gone(*s);
}

bool Tween::IsPlaying() const {
    const TweenModule* m = TweenModule::Current();
    const TweenModule::Slot* s = m ? m->Get(*this) : nullptr;
    // Also true while the tween is still waiting out its delay.
    return s && !s->paused && !m->Gone(*s);
}

bool Tween::IsComplete() const {
    const TweenModule* m = TweenModule::Current();
    return m && m->DiedComplete(*this);
}

RoutineWaitList::Awaiter Tween::operator co_await() const {
    TweenModule* m = TweenModule::Current();
    TweenModule::Slot* s = m ? m->Get(*this) : nullptr;
    // Marked ready, so the routine does not suspend on a tween that nothing would wake it from.
    if (!s) return RoutineWaitList::Awaiter{nullptr, true};
    return s->waiters.Wait();
}

}  // namespace engine
