#pragma once
// A skeleton stand-in on a scene object: named animations on tracks with durations and events,
// drawn as sprites. The animation state exists from construction, before any sibling's Awake, so
// a sibling can subscribe to it from Awake whatever the component order. It advances in the
// animation phase while live (object active, component enabled); switched off it keeps its
// tracks and stands still.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/object/Component.h"

namespace engine {

enum class AnimationUpdateMode { Scaled, Unscaled };

class SkeletonAnimator : public Component {
public:
    struct Def {
        std::string skeletonData{};
        // Played looping on track 0 from the start.
        std::string animationName{};
        bool loop = true;
        // Unset: scaled time for a world skeleton, unscaled for a UiSkeleton.
        std::optional<AnimationUpdateMode> updateMode{};
        float timeScale = 1.0f;
        std::string skin{};
        Color color = Color::white;
    };

    SkeletonAnimator() : SkeletonAnimator(Def{}) {}
    explicit SkeletonAnimator(const Def& def) : SkeletonAnimator(def, AnimationUpdateMode::Scaled) {}
    // A copy plays from the start: it takes the settings and data, none of the track state.
    SkeletonAnimator(const SkeletonAnimator& o);

    const std::string& skeletonDataName() const { return dataName_; }
    // Clears every track (with their `end`s) and switches data; a missing name logs once and the
    // skeleton then plays every animation as missing.
    void SetSkeletonData(std::string_view name);

    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }
    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }

    AnimationUpdateMode updateMode = AnimationUpdateMode::Scaled;

    // The skeleton's tint, here so a fade can reach it like any coloured component.
    Color color() const { return skeleton_.color; }
    void SetColor(const Color& c) { skeleton_.color = c; }

    // The animation on track 0, empty when the track is free.
    const std::string& AnimationName() const;
    // Plays `name` on track 0 with `loop`; the name already playing there is left alone, so this
    // may be set every frame.
    void SetAnimationName(std::string_view name);
    bool loop = true;

    // The sprite standing in for the current pose: the frame of track 0's animation at its track
    // time, or the setup sprite.
    const std::string& CurrentSpriteName() const;

    // What a draw of this skeleton shows: the sprite standing in for the pose, tinted, with the
    // playing animation's name and how far through it is (0-1 of the current loop). The render
    // module's skeleton pass reads this; until it is in, nothing draws skeletons in the window.
    struct DrawCue {
        std::string_view sprite;
        std::string_view animation;
        float progress = 0.0f;
        Color color = Color::white;
        Color darkColor = Color::black;
    };
    DrawCue GetDrawCue() const;

    // Called by the animation phase.
    void Advance();
    // What Advance reads, asked for ahead of it (see AnimationState::PrefetchTracks).
    void PrefetchAdvance() const {
        __builtin_prefetch(this);
        state_.PrefetchTracks();
    }
    void PrefetchEntries() const { state_.PrefetchEntries(); }

    void WriteState(StateHash& h) const override;

protected:
    SkeletonAnimator(const Def& def, AnimationUpdateMode defaultMode);

    void OnAttached() override;
    void OnLiveChanged(bool live) override;
    void OnTeardown() override;

private:
    void PlayStartingAnimation();

    std::string dataName_;
    std::string startingAnimation_;
    // Held in place: the enemies' animation and name checks each frame read it, and a separate
    // block cost them a cache miss each.
    AnimationState state_;
    Skeleton skeleton_;
    bool listed_ = false;
};

// A skeleton drawn inside a canvas. It runs on unscaled time by default, so figures on a pause
// board keep moving while play is frozen.
class UiSkeleton : public SkeletonAnimator {
public:
    UiSkeleton() : UiSkeleton(Def{}) {}
    explicit UiSkeleton(const Def& def) : SkeletonAnimator(def, AnimationUpdateMode::Unscaled) {}
    UiSkeleton(const UiSkeleton&) = default;
};

}  // namespace engine
