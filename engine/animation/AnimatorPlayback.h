#pragma once
// The timing half of the state animator, kept apart from the component so it can be driven and
// tested on its own: which state plays, how far it has got, the parameters, and which events a
// step of time crosses. Events are handed to a sink; the Animator turns them into
// OnAnimationEvent calls on its object.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorControllerData.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    // Time over length: past 1 for a non-looping state that has finished; the loop count plus
    // the fraction for a looping one.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;
};

class AnimatorPlayback {
public:
    using EventSink = std::function<void(const AnimatorStateData&, const AnimatorEventData&)>;

    explicit AnimatorPlayback(const AnimatorControllerData* data = nullptr);

    const AnimatorControllerData* data() const { return data_; }
    void SetData(const AnimatorControllerData* data);

    // The default state from 0, and every parameter back to its default: what an enable does.
    void Restart();

    // Does nothing when `state` already plays.
    void Play(std::string_view state);
    // Plays `state` from normalizedTime (0 restarts it), current or not. There is one layer: 0
    // (or -1, "the current one").
    void Play(std::string_view state, int layer, float normalizedTime);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    AnimatorStateInfo GetCurrentStateInfo() const;
    const AnimatorStateData* currentState() const { return current_; }
    // Where in its clip the current state is: wrapped for a looping state, held at the end for
    // one that has finished.
    double clipTime() const;
    // 0 (with a warning) for a state the controller does not have.
    float GetClipLength(std::string_view state) const;

    // Advances by dt seconds (already chosen by update mode and multiplied by the animator's
    // speed) times the state's own speed, and reports each event crossed, in time order, with the
    // state that fired it.
    void Update(double dt, const EventSink& sink);

    // Names the owner in log messages.
    void SetLogName(std::string name) { logName_ = std::move(name); }

private:
    struct ParamValue {
        bool b = false;
        float f = 0.0f;
    };

    const AnimatorStateData* FindState(std::string_view state, const char* call) const;
    const AnimatorParameterData* FindParameter(std::string_view name, AnimatorParameterType type,
                                               const char* call) const;
    ParamValue* ValueOf(const AnimatorParameterData& p);
    const ParamValue* ValueOf(const AnimatorParameterData& p) const;
    void Enter(const AnimatorStateData& state, double time);
    void PlayMapped(const std::string& state);
    const char* LogName() const { return logName_.empty() ? "animator" : logName_.c_str(); }

    const AnimatorControllerData* data_ = nullptr;
    const AnimatorStateData* current_ = nullptr;
    double time_ = 0.0;
    // Set by a play: the next update includes its start time, so an event at 0 fires again.
    bool fresh_ = false;
    std::vector<ParamValue> params_;  // parallel to data_->parameters
    std::vector<const AnimatorEventData*> crossed_;
    std::string logName_;
};

}  // namespace engine
