/*
 * Owns the tween slots and advances them once per pass. Make takes a slot and lists it in order_;
 * Tweens walks that list, and Step adds time, captures the start value once the delay is over,
 * applies the eased value and ends the tween after its last play. Every ending goes through
 * Finish, which frees the slot before it runs callbacks. Index and generation together identify a
 * tween, so handles and list entries left from a slot's earlier use are recognised as stale.
 */
#include "engine/tween/TweenModule.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Durations are reached within a microsecond, as the timed waits are: 30 frames of a float 1/60
// must finish a 0.5 s tween in the 30th.
constexpr double kReachSlack = 1e-6;

Vector4 V4(const Vector3& v) { return {v.x, v.y, v.z, 0.0f}; }
Vector3 V3(const Vector4& v) { return {v.x, v.y, v.z}; }
Vector4 V4(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion Q(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

// Unclamped: an overshooting ease passes t above 1 and goes beyond b.
Vector4 Lerp4(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

GameObject* Alive(ObjectHandle h) { return static_cast<GameObject*>(ObjectRegistry::Resolve(h)); }

template <typename F>
void Guarded(const char* what, F&& f) {
    // Caught here so that one throwing callback does not stop the other tweens of the pass or the
    // routines waiting on this one.
    try {
        f();
    } catch (const std::exception& e) {
        LogError("a tween's {} threw: {}", what, e.what());
    } catch (...) {
        LogError("a tween's {} threw", what);
    }
}

}  // namespace

// Slot 0 is a placeholder that is never handed out, so a default-made Tween, with slot 0, matches
// nothing.
TweenModule::TweenModule() { slots_.emplace_back(); }

TweenModule::~TweenModule() = default;

TweenModule* TweenModule::Current() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->Module<TweenModule>() : nullptr;
}

std::size_t TweenModule::activeCount() const {
    std::size_t n = 0;
    // order_ keeps entries of dead tweens until the end of a pass, and a reused slot can be listed
    // twice; the generation picks out the current one.
    for (const Live& l : order_) n += slots_[l.index].alive && slots_[l.index].generation == l.generation ? 1 : 0;
    return n;
}

Tween TweenModule::Make(Kind kind, float duration) {
    uint32_t index;
    if (free_.empty()) {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        // The slot that has been free longest goes first, which keeps IsComplete answerable for
        // recently ended tweens as long as possible.
        index = free_.front();
        free_.pop_front();
    }
    Slot& s = slots_[index];
    // The generation must survive the reset, or handles from the slot's earlier use could match
    // again.
    const uint32_t generation = s.generation;
    s = Slot{};
    s.generation = generation;
    s.alive = true;
    s.kind = kind;
    if (!std::isfinite(duration) || duration < 0.0f) {
        LogWarningOnce("tween-duration", "a tween was made with duration {}; 0 is used", duration);
        duration = 0.0f;
    }
    s.duration = duration;
    s.createdFrame = Time::frameCount();
    order_.push_back(Live{index, generation});
    return Tween(index, generation);
}

Tween TweenModule::MakeTransform(TweenModule* m, Kind kind, Transform& target, const Vector4& to, float duration) {
    if (!m) return {};
    Tween t = m->Make(kind, duration);
    Slot& s = m->slots_[t.slot_];
    s.component = target.handle();
    s.target = target.gameObject().handle();
    // Gone compares this count later, so it notices a deactivation even if the object has been
    // switched back on.
    s.targetDeactivations = target.gameObject().deactivationCount();
    s.to = to;
    return t;
}

Tween TweenModule::MakeValue(TweenModule* m, Kind kind, std::function<Vector4()> getter,
                             std::function<void(const Vector4&)> setter, const Vector4& to, float duration) {
    if (!m) return {};
    Tween t = m->Make(kind, duration);
    Slot& s = m->slots_[t.slot_];
    s.getter = std::move(getter);
    s.setter = std::move(setter);
    s.to = to;
    return t;
}

bool TweenModule::DiedComplete(const Tween& t) const {
    if (t.slot_ == 0 || t.slot_ >= slots_.size()) return false;
    const Slot& s = slots_[t.slot_];
    // Finish raises the generation by one, so a handle of generation 4 finds its result while the
    // dead slot is at 5. Once the slot is reused it is alive, and the answer turns false.
    return !s.alive && s.generation == t.generation_ + 1 && s.diedComplete;
}

TweenModule::Slot* TweenModule::Get(const Tween& t) {
    if (t.slot_ == 0 || t.slot_ >= slots_.size()) return nullptr;
    Slot& s = slots_[t.slot_];
    return s.alive && s.generation == t.generation_ ? &s : nullptr;
}

const TweenModule::Slot* TweenModule::Get(const Tween& t) const {
    if (t.slot_ == 0 || t.slot_ >= slots_.size()) return nullptr;
    const Slot& s = slots_[t.slot_];
    return s.alive && s.generation == t.generation_ ? &s : nullptr;
}

bool TweenModule::Gone(const Slot& s) const {
    auto ended = [](ObjectHandle h, uint32_t deactivations) {
        // An empty handle means no target or no link was set, which must not end the tween.
        if (h == ObjectHandle{}) return false;
        GameObject* o = Alive(h);
        return !o || o->IsDestroying() || o->deactivationCount() != deactivations;
    };
    if (ended(s.target, s.targetDeactivations) || ended(s.link, s.linkDeactivations)) return true;
    // The component can be destroyed on its own while its object lives on.
    return s.component != ObjectHandle{} && !ObjectRegistry::Resolve(s.component);
}

void TweenModule::Capture(Slot& s) {
    // Callers check Gone first, so the component resolves for the kinds that use one; value tweens
    // and calls have none and never touch c.
    Object* c = ObjectRegistry::Resolve(s.component);
    switch (s.kind) {
        case Kind::Move:
            s.from = V4(static_cast<Transform*>(c)->position());
            break;
        case Kind::LocalMove:
        case Kind::Jump:
            s.from = V4(static_cast<Transform*>(c)->localPosition());
            break;
        case Kind::Scale:
            s.from = V4(static_cast<Transform*>(c)->localScale());
            break;
        case Kind::Rotate:
            s.from = V4(static_cast<Transform*>(c)->rotation());
            break;
        case Kind::Fade:
            s.from = {s.fadeGet(*static_cast<Component*>(c)), 0.0f, 0.0f, 0.0f};
            break;
        case Kind::Float:
        case Kind::Vec2:
        case Kind::Vec3:
        case Kind::Colour:
            // If the getter throws, from keeps the value it had after Make's reset.
            Guarded("getter", [&] { s.from = s.getter(); });
            break;
        case Kind::Call:
            break;
    }
}

void TweenModule::Apply(Slot& s, float progress, bool atEnd) {
    Object* c = ObjectRegistry::Resolve(s.component);
    const float eased = Evaluate(s.ease, progress);
    // The end of a play writes its end value itself, not a lerp that may round beside it.
    const Vector4 value = eased == 1.0f ? s.to : (eased == 0.0f ? s.from : Lerp4(s.from, s.to, eased));
    switch (s.kind) {
        case Kind::Move:
            static_cast<Transform*>(c)->SetPosition(V3(value));
            break;
        case Kind::LocalMove:
            static_cast<Transform*>(c)->SetLocalPosition(V3(value));
            break;
        case Kind::Scale:
            static_cast<Transform*>(c)->SetLocalScale(V3(value));
            break;
        case Kind::Rotate: {
            // Slerped rather than lerped, and unclamped so that OutBack can swing past the target.
            Quaternion q = eased == 1.0f ? Q(s.to) : Quaternion::SlerpUnclamped(Q(s.from), Q(s.to), eased);
            static_cast<Transform*>(c)->SetRotation(q);
            break;
        }
        case Kind::Jump: {
            Vector3 p = V3(value);
            if (!atEnd && progress > 0.0f) {
                // The ease shapes the straight path, while the hops follow raw progress. With 2
                // jumps, progress 0.25 gives g = 0.5, the top of the first hop, where the added
                // height is exactly power; at g = 0 it is 0.
                const float hops = progress * static_cast<float>(s.jumps);
                const float g = hops - std::floor(hops);
                p.y += 4.0f * s.power * g * (1.0f - g);
            }
            if (s.snapping) p = {Mathf::Round(p.x), Mathf::Round(p.y), Mathf::Round(p.z)};
            static_cast<Transform*>(c)->SetLocalPosition(p);
            break;
        }
        case Kind::Fade:
            s.fadeSet(*static_cast<Component*>(c), value.x);
            break;
        case Kind::Float:
        case Kind::Vec2:
        case Kind::Vec3:
        case Kind::Colour:
            Guarded("setter", [&] { s.setter(value); });
            break;
        case Kind::Call:
            break;
    }
}

void TweenModule::Step(uint32_t index) {
    Slot& s = slots_[index];
    // Checked before the pause, so a paused tween still dies with its object.
    if (Gone(s)) {
        Finish(index, false);
        return;
    }
    if (s.paused || s.createdFrame == Time::frameCount()) return;
    s.time += s.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!s.started) {
        if (s.time + kReachSlack < s.delay) return;
        s.started = true;
        // Time beyond the delay is carried into the first play: 0.52 s against a delay of 0.5
        // starts at 0.02. Overshoot within the slack is dropped so the start is exact.
        s.time = s.time - s.delay < kReachSlack ? 0.0 : s.time - s.delay;
        Capture(s);
    }
    const double d = s.duration;
    // Counts the plays already finished: 1.2 s at a duration of 0.5 gives 2. A zero duration
    // counts as infinitely many, so any finite loop count ends on the first step after the delay.
    const double plays = d > 0.0 ? std::floor((s.time + kReachSlack) / d) : std::numeric_limits<double>::infinity();
    const bool yoyo = s.loopType == LoopType::Yoyo;
    if (s.loops >= 0 && plays >= s.loops) {
        Apply(s, EndProgress(s), true);
        Finish(index, true);
        return;
    }
    if (d <= 0.0) {
        // An endless zero-length tween holds its end value.
        Apply(s, 1.0f, true);
        return;
    }
    // Within the slack of a play's start counts as its start, so a loop turns on its exact value.
    const double into = s.time - plays * d;
    // The slack in plays can make into slightly negative, which also becomes 0.
    const double inPlay = into < kReachSlack ? 0.0 : into;
    float p = static_cast<float>(inPlay / d);
    // Plays count from 0 and the odd ones run back: at 0.7 s of a 0.5 s yoyo, 0.4 becomes 0.6.
    if (yoyo && static_cast<int64_t>(plays) % 2 == 1) p = 1.0f - p;
    Apply(s, p, false);
}

float TweenModule::EndProgress(const Slot& s) {
    // An even number of yoyo plays ends back where it began.
    return s.loopType == LoopType::Yoyo && s.loops > 0 && s.loops % 2 == 0 ? 0.0f : 1.0f;
}

void TweenModule::Tweens() {
    // Tweens made during the pass were made this frame and would wait anyway.
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Copied because a callback inside Step may make a tween and grow order_.
        const Live l = order_[i];
        const Slot& s = slots_[l.index];
        if (s.alive && s.generation == l.generation) Step(l.index);
    }
    // Removed only after the walk, so that a tween ending in the middle does not shift the indices
    // still to be visited.
    std::erase_if(order_, [this](const Live& l) {
        const Slot& s = slots_[l.index];
        return !s.alive || s.generation != l.generation;
    });
}

void TweenModule::CompleteNow(uint32_t index) {
    Slot& s = slots_[index];
    if (Gone(s)) {
        Finish(index, false);
        return;
    }
    // A tween completed during its delay still needs its start value, because an even yoyo count
    // ends on it.
    if (!s.started) {
        s.started = true;
        Capture(s);
    }
    Apply(s, EndProgress(s), true);
    Finish(index, true);
}

void TweenModule::Finish(uint32_t index, bool complete) {
    Slot& s = slots_[index];
    if (!s.alive) return;
    // Callbacks and waiters are moved out and the slot is released before any of them runs. A
    // callback may then kill this same handle, which no longer matches, or make a tween that takes
    // this slot, without disturbing what is left to run here.
    std::function<void()> call = std::move(s.call);
    std::function<void()> onComplete = std::move(s.onComplete);
    std::function<void()> onKill = std::move(s.onKill);
    RoutineWaitList waiters = std::move(s.waiters);
    s.alive = false;
    s.diedComplete = complete;
    ++s.generation;
    s.getter = nullptr;
    s.setter = nullptr;
    free_.push_back(index);
    if (complete) {
        // The delayed call comes before OnComplete, then OnKill, then the waiting routines;
        // without complete only the last two happen.
        if (call) Guarded("delayed call", call);
        if (onComplete) Guarded("OnComplete", onComplete);
    }
    if (onKill) Guarded("OnKill", onKill);
    waiters.ResumeAll();
}

int TweenModule::KillAll(const GameObject& obj, bool complete) {
    const ObjectHandle h = obj.handle();
    int n = 0;
    // Copied: a kill's callbacks may make or kill tweens.
    const std::vector<Live> live = order_;
    for (const Live& l : live) {
        const Slot& s = slots_[l.index];
        // Checked again on each turn, as an earlier callback may have ended this tween or given
        // its slot to another. Matching either target or link is enough, and a tween matching both
        // counts once.
        if (!s.alive || s.generation != l.generation || (s.target != h && s.link != h)) continue;
        if (complete) {
            // Falls back to a plain kill if the object has already gone; the tween is counted
            // either way.
            CompleteNow(l.index);
        } else {
            Finish(l.index, false);
        }
        ++n;
    }
    return n;
}

}  // namespace engine
