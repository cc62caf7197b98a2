/*
 * Keeps the current state and its running time, and turns time steps into crossed events. Play
 * calls and parameter changes all end in Enter, which sets the state, its start time and the fresh
 * flag that the next Update consumes. The current state and gathered events are pointers into the
 * controller data, which is not owned here and must outlive its use. Unknown names are logged and
 * leave playback as it was.
 */
#include "engine/animation/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

namespace {

// The same slack as skeleton track time: a sum of float frame deltas may land a hair short.
constexpr double kReachSlack = 1e-6;
// Events one update may report; a tiny looping clip under a long frame must not flood.
constexpr std::size_t kMaxEventsPerUpdate = 1000;

// Lets `now` fall short by the slack: 0.4999995 counts as having reached 0.5.
bool Reached(double at, double now) { return now + kReachSlack >= at; }

}  // namespace

AnimatorPlayback::AnimatorPlayback(const AnimatorControllerData* data) { SetData(data); }

void AnimatorPlayback::SetData(const AnimatorControllerData* data) {
    data_ = data;
    // The old state belongs to the previous data. Restart returns at once when data is null, so it
    // has to be cleared here.
    current_ = nullptr;
    params_.assign(data_ ? data_->parameters.size() : 0, ParamValue{});
    Restart();
}

// Values are written directly, without playing their mapped states: a bool that defaults to true
// does not enter its onTrue state here.
void AnimatorPlayback::Restart() {
    if (!data_) return;
    for (std::size_t i = 0; i < params_.size(); ++i) {
        params_[i].b = data_->parameters[i].defaultBool;
        params_[i].f = data_->parameters[i].defaultFloat;
    }
    const AnimatorStateData* def = data_->FindState(data_->defaultState);
    if (def) {
        Enter(*def, 0.0);
    } else {
        current_ = nullptr;
    }
}

const AnimatorStateData* AnimatorPlayback::FindState(std::string_view state, const char* call) const {
    const AnimatorStateData* s = data_ ? data_->FindState(state) : nullptr;
    if (!s) {
        const std::string controller = data_ ? data_->name : std::string("(no controller)");
        LogWarningOnce(fmt::format("animator-state:{}:{}", controller, state),
                       "{}: {}: controller \"{}\" has no state \"{}\"; the current state is kept", LogName(), call,
                       controller, state);
    }
    return s;
}

// A parameter of another type counts as missing, so callers may use the value members of the
// requested type without checking again.
const AnimatorParameterData* AnimatorPlayback::FindParameter(std::string_view name, AnimatorParameterType type,
                                                             const char* call) const {
    const AnimatorParameterData* p = data_ ? data_->FindParameter(name) : nullptr;
    if (!p || p->type != type) {
        const std::string controller = data_ ? data_->name : std::string("(no controller)");
        LogWarningOnce(fmt::format("animator-param:{}:{}:{}", controller, name, call),
                       "{}: {}: controller \"{}\" has no parameter \"{}\" of that type", LogName(), call, controller,
                       name);
        return nullptr;
    }
    return p;
}

// The index is the distance from the start of the parameter list, so `p` must be an element of
// data_->parameters and not a copy. The third parameter gives params_[2].
AnimatorPlayback::ParamValue* AnimatorPlayback::ValueOf(const AnimatorParameterData& p) {
    return &params_[static_cast<std::size_t>(&p - data_->parameters.data())];
}

const AnimatorPlayback::ParamValue* AnimatorPlayback::ValueOf(const AnimatorParameterData& p) const {
    return &params_[static_cast<std::size_t>(&p - data_->parameters.data())];
}

void AnimatorPlayback::Enter(const AnimatorStateData& state, double time) {
    current_ = &state;
    time_ = time;
    fresh_ = true;
}

void AnimatorPlayback::Play(std::string_view state) {
    // A finished non-looping state is still the current one, so this overload does not replay it;
    // the one with normalizedTime does.
    if (current_ && current_->name == state) return;
    if (const AnimatorStateData* s = FindState(state, "Play")) Enter(*s, 0.0);
}

void AnimatorPlayback::Play(std::string_view state, int layer, float normalizedTime) {
    // Another layer is only warned about; the state plays all the same.
    if (layer != 0 && layer != -1) {
        LogWarningOnce(fmt::format("animator-layer:{}", layer), "{}: Play on layer {}; only layer 0 exists",
                       LogName(), layer);
    }
    const AnimatorStateData* s = FindState(state, "Play");
    if (!s) return;
    // NaN, infinity and negative values start at 0. Values above 1 are kept: 1.5 in a state of
    // length 2 starts at 3 s.
    const double t = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
    Enter(*s, t * s->length);
}

// Restarts the state even if it is already playing, unlike Play(state).
void AnimatorPlayback::PlayMapped(const std::string& state) {
    if (state.empty()) return;
    if (const AnimatorStateData* s = FindState(state, "parameter")) Enter(*s, 0.0);
}

void AnimatorPlayback::SetBool(std::string_view name, bool value) {
    const AnimatorParameterData* p = FindParameter(name, AnimatorParameterType::Bool, "SetBool");
    if (!p) return;
    ParamValue* v = ValueOf(*p);
    if (v->b == value) return;
    v->b = value;
    PlayMapped(value ? p->onTrue : p->onFalse);
}

bool AnimatorPlayback::GetBool(std::string_view name) const {
    const AnimatorParameterData* p = FindParameter(name, AnimatorParameterType::Bool, "GetBool");
    return p ? ValueOf(*p)->b : false;
}

// A trigger stores nothing: each call plays its state at once.
void AnimatorPlayback::SetTrigger(std::string_view name) {
    const AnimatorParameterData* p = FindParameter(name, AnimatorParameterType::Trigger, "SetTrigger");
    if (p) PlayMapped(p->onTrigger);
}

void AnimatorPlayback::SetFloat(std::string_view name, float value) {
    const AnimatorParameterData* p = FindParameter(name, AnimatorParameterType::Float, "SetFloat");
    if (!p) return;
    ParamValue* v = ValueOf(*p);
    // A value equal to the threshold counts as below. With threshold 0.5, going from 0.2 to 0.5
    // plays nothing, and from 0.5 to 0.6 plays `above`.
    const bool wasAbove = v->f > p->threshold;
    v->f = value;
    const bool isAbove = value > p->threshold;
    if (wasAbove != isAbove) PlayMapped(isAbove ? p->above : p->atOrBelow);
}

float AnimatorPlayback::GetFloat(std::string_view name) const {
    const AnimatorParameterData* p = FindParameter(name, AnimatorParameterType::Float, "GetFloat");
    return p ? ValueOf(*p)->f : 0.0f;
}

AnimatorStateInfo AnimatorPlayback::GetCurrentStateInfo() const {
    AnimatorStateInfo info;
    if (!current_) return info;
    info.name = current_->name;
    info.length = current_->length;
    info.loop = current_->loop;
    // A state without length reports 1, as if finished, which also avoids dividing by zero.
    info.normalizedTime = current_->length > 0.0f ? static_cast<float>(time_ / current_->length) : 1.0f;
    return info;
}

double AnimatorPlayback::clipTime() const {
    if (!current_) return 0.0;
    const double length = current_->length;
    if (length <= 0.0) return 0.0;
    // At time 5 with length 2, a looping state is at 1 and a non-looping one at 2.
    return current_->loop ? std::fmod(time_, length) : std::min(time_, length);
}

float AnimatorPlayback::GetClipLength(std::string_view state) const {
    const AnimatorStateData* s = FindState(state, "GetClipLength");
    return s ? s->length : 0.0f;
}

void AnimatorPlayback::Update(double dt, const EventSink& sink) {
    if (!current_) return;
    const AnimatorStateData& s = *current_;
    const double prev = time_;
    const double now = prev + std::max(0.0, dt) * static_cast<double>(s.speed);
    const bool fresh = fresh_;
    time_ = now;
    // Cleared before the sink runs, so a handler's Play can set it again for the next update.
    fresh_ = false;

    // Gathered first, so a handler that plays another state does not change this pass.
    std::vector<const AnimatorEventData*>& crossed = crossed_;
    crossed.clear();
    // Counts events after `prev` up to and including `now`; a fresh start includes `prev` too.
    // Both ends use the same slack, so an event at 0.5 that fired at 0.4999995 does not fire again
    // in the next step.
    auto cross = [&](double at) { return (fresh ? at + kReachSlack >= prev : !Reached(at, prev)) && Reached(at, now); };
    const double length = s.length;
    if (!s.loop || length <= 0.0) {
        if (fresh || !Reached(length, prev)) {
            for (const AnimatorEventData& e : s.events) {
                if (e.time > length) break;
                if (cross(e.time)) crossed.push_back(&e);
            }
        }
    } else {
        // Event times are laid out on the unwrapped clock. With length 1, a step from 0.9 to 2.3
        // fires an event at 0.25 twice, at 1.25 and 2.25. Starting one pass early catches an event
        // at the very end of the previous pass: a fresh start at 2.0 includes the one at 1.0 of
        // pass 1.
        const double firstPass = std::max(0.0, std::floor(prev / length) - 1.0);
        const double lastPass = std::floor((now + kReachSlack) / length);
        // The limit is tested between passes, so a pass once begun is gathered whole. Passes left
        // out are not made up later, since time_ has already moved on.
        for (double k = firstPass; k <= lastPass && crossed.size() < kMaxEventsPerUpdate; k += 1.0) {
            for (const AnimatorEventData& e : s.events) {
                if (e.time > length) break;
                if (cross(k * length + e.time)) crossed.push_back(&e);
            }
        }
    }
    for (std::size_t i = 0; i < crossed.size(); ++i) sink(s, *crossed[i]);
}

}  // namespace engine
