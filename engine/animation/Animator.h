#pragma once
// A state animator on a scene object: plays named states of a controller from content/, with
// clip lengths and timed events that call OnAnimationEvent on every behaviour of the object.
// Switched off and on again, it starts its default state from 0 (unless keepStateOnDisable).
#include <string>
#include <string_view>

#include "engine/animation/AnimatorPlayback.h"
#include "engine/object/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    struct Def {
        std::string controller{};
        AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
        float speed = 1.0f;
        bool keepStateOnDisable = false;
    };

    Animator() : Animator(Def{}) {}
    explicit Animator(const Def& def);
    // A copy starts its default state afresh, with the same settings.
    Animator(const Animator& o);

    const std::string& controllerName() const { return controllerName_; }
    // A missing name logs once; the animator then plays nothing.
    void SetController(std::string_view name);

    void Play(std::string_view state) { playback_.Play(state); }
    void Play(std::string_view state, int layer, float normalizedTime) { playback_.Play(state, layer, normalizedTime); }
    void SetBool(std::string_view name, bool value) { playback_.SetBool(name, value); }
    bool GetBool(std::string_view name) const { return playback_.GetBool(name); }
    void SetTrigger(std::string_view name) { playback_.SetTrigger(name); }
    void SetFloat(std::string_view name, float value) { playback_.SetFloat(name, value); }
    float GetFloat(std::string_view name) const { return playback_.GetFloat(name); }
    AnimatorStateInfo GetCurrentStateInfo() const { return playback_.GetCurrentStateInfo(); }
    float GetClipLength(std::string_view state) const { return playback_.GetClipLength(state); }

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false;

    // Called by the animation phase.
    void Advance();

    void WriteState(StateHash& h) const override;

protected:
    void OnAttached() override;
    void OnLiveChanged(bool live) override;
    void OnTeardown() override;

private:
    void Deliver(const AnimatorStateData& state, const AnimatorEventData& e);
    void ApplyTracks();

    std::string controllerName_;
    AnimatorPlayback playback_;
    bool listed_ = false;
    bool wasLive_ = false;
};

}  // namespace engine
