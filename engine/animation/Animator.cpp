/*
 * Plays a named controller on a game object. Each Advance moves the playback by one frame, hands
 * the events it passes to the object's behaviours, and then writes the current state's tracks onto
 * transforms at or below the object. Events come first, so a handler that stops the animator also
 * stops that frame's track writes. Going live or not puts the animator on or off the animation
 * module's walk, which is what calls Advance.
 */
#include "engine/animation/Animator.h"

#include <exception>

#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationModule.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/StateHash.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// An empty name means no controller and skips FindController, which would log an error for it.
const AnimatorControllerData* Lookup(const std::string& name) {
    return name.empty() ? nullptr : AnimationAssets::FindController(name);
}

}  // namespace

Animator::Animator(const Def& def)
    : speed(def.speed),
      updateMode(def.updateMode),
      keepStateOnDisable(def.keepStateOnDisable),
      controllerName_(def.controller),
      playback_(Lookup(def.controller)) {}

// Takes the controller data already found for the source but builds a fresh playback from it, so
// the source's position is not carried over.
Animator::Animator(const Animator& o)
    : Component(o),
      speed(o.speed),
      updateMode(o.updateMode),
      keepStateOnDisable(o.keepStateOnDisable),
      controllerName_(o.controllerName_),
      playback_(o.playback_.data()) {}

void Animator::OnAttached() { playback_.SetLogName(gameObject().Path()); }

// Setting the current name again does nothing: it neither restarts the playback nor retries a
// lookup that found no data.
void Animator::SetController(std::string_view name) {
    if (name == controllerName_) return;
    controllerName_.assign(name);
    playback_.SetData(Lookup(controllerName_));
}

void Animator::OnLiveChanged(bool live) {
    // The first enable keeps what a sibling's Awake may already have played; later ones restart.
    if (live && wasLive_ && !keepStateOnDisable) playback_.Restart();
    if (live) wasLive_ = true;
    AnimationModule::SetListed(*this, live, listed_);
}

// listed_ is still false if no Runtime was up when the animator went live, and then there is
// nothing to take off.
void Animator::OnTeardown() {
    if (listed_) AnimationModule::SetListed(*this, false, listed_);
}

void Animator::Advance() {
    const double dt = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    playback_.Update(dt * static_cast<double>(speed), [this](const AnimatorStateData& s, const AnimatorEventData& e) { Deliver(s, e); });
    if (IsLive()) ApplyTracks();
}

namespace {

// Needs at least one key, in time order, and holds the end values outside their range. With keys
// at 0 and 0.5, t = 0.125 gives f = 0.25. Where two keys share a time, that exact time yields the
// first and anything later blends from the second.
Vector3 Sample(const std::vector<AnimatorKey>& keys, double t) {
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const AnimatorKey& b = keys[i];
        if (t > b.time) continue;
        const AnimatorKey& a = keys[i - 1];
        const double span = static_cast<double>(b.time) - a.time;
        const float f = span > 0.0 ? static_cast<float>((t - a.time) / span) : 1.0f;
        return f >= 1.0f ? b.value : Vector3::LerpUnclamped(a.value, b.value, f);
    }
    return keys.back().value;
}

// Steps rather than blends: the last key reached wins, and the first key also covers earlier
// times. The 1e-6 lets t = 0.4999995 count as reaching a key at 0.5.
bool SampleActive(const std::vector<AnimatorKey>& keys, double t) {
    bool v = keys.front().active;
    for (const AnimatorKey& k : keys) {
        if (k.time > t + 1e-6) break;
        v = k.active;
    }
    return v;
}

}  // namespace

void Animator::ApplyTracks() {
    const AnimatorStateData* s = playback_.currentState();
    if (!s || s->tracks.empty()) return;
    const double t = playback_.clipTime();
    for (const AnimatorTrackData& track : s->tracks) {
        // A track may switch this very object off; the rest then waits for the next enable.
        if (!gameObject().activeInHierarchy()) return;
        Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
        if (!target) {
            LogWarningOnce(fmt::format("animator-path:{}:{}", controllerName_, track.path),
                           "'{}': state \"{}\" drives \"{}\", which is not there", gameObject().Path(), s->name,
                           track.path);
            continue;
        }
        switch (track.property) {
            case AnimatorProperty::LocalPosition:
                target->SetLocalPosition(Sample(track.keys, t));
                break;
            case AnimatorProperty::LocalScale:
                target->SetLocalScale(Sample(track.keys, t));
                break;
            case AnimatorProperty::Active: {
                const bool on = SampleActive(track.keys, t);
                // Compares the object's own flag, so SetActive runs only on a change and not every
                // frame.
                if (target->gameObject().activeSelf() != on) target->gameObject().SetActive(on);
                break;
            }
        }
    }
}

void Animator::WriteState(StateHash& h) const {
    h.Add(controllerName_);
    const AnimatorStateInfo info = playback_.GetCurrentStateInfo();
    h.Add(info.name);
    h.Add(info.normalizedTime);
    h.Add(speed);
}

void Animator::Deliver(const AnimatorStateData& state, const AnimatorEventData& e) {
    GameObject& obj = gameObject();
    AnimationEvent ev;
    ev.function = e.function;
    ev.stringParameter = e.stringParameter;
    ev.floatParameter = e.floatParameter;
    ev.intParameter = e.intParameter;
    ev.state = state.name;
    // Every behaviour, enabled or not, while the object stays active; one added by a handler
    // hears the next event.
    const int count = obj.componentCount();
    // The second bound is read again on each pass because a handler may remove components.
    for (int i = 0; i < count && i < obj.componentCount(); ++i) {
        if (!obj.activeInHierarchy() || obj.IsDestroying()) return;
        Component& c = obj.GetComponentAt(i);
        auto* b = dynamic_cast<Behaviour*>(&c);
        if (!b || b->IsDestroying()) continue;
        try {
            // All behaviours share one ev, so a single Is() match marks it handled, even if that
            // handler then throws.
            b->OnAnimationEvent(ev);
        } catch (const std::exception& ex) {
            LogError("OnAnimationEvent \"{}\" on '{}' threw: {}", e.function, obj.Path(), ex.what());
        } catch (...) {
            LogError("OnAnimationEvent \"{}\" on '{}' threw", e.function, obj.Path());
        }
    }
    if (!ev.handled) {
        LogWarningOnce(fmt::format("animator-event:{}:{}", controllerName_, e.function),
                       "'{}': no behaviour handles animation event \"{}\" of controller \"{}\"", obj.Path(),
                       e.function, controllerName_);
    }
}

}  // namespace engine
