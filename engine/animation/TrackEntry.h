#pragma once
// One play of an animation on a track of an AnimationState: what plays, how far it has got, and
// its own callbacks, which run before the state's. Entries are pooled by their state and reused
// once they have ended, so a TrackEntry& is valid for the current callback only.
#include <string>

#include "engine/animation/SkeletonData.h"
#include "engine/object/Signal.h"

namespace engine {

class AnimationState;

class TrackEntry {
    // What every frame's update and name check read comes first, ahead of the signals, so it
    // shares the entry's first cache lines.
    std::string animationName_;
    const SkeletonAnimationData* animation_ = nullptr;
    double trackTime_ = 0.0;
    float delay_ = 0.0f;
    float mixDuration_ = 0.0f;
    int trackIndex_ = 0;
    bool loop_ = false;
    bool isEmpty_ = false;
    bool isMissing_ = false;
    bool updated_ = false;  // has had its first update (events at 0 fire on it)
    bool ended_ = false;
    // Set after an update that had to look at the marks: the earliest event or loop end not yet
    // passed, so the updates before it need not look again (see AnimationState::CollectSpan).
    bool quietKnown_ = false;
    double quietBelow_ = 0.0;

public:
    TrackEntry() = default;
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const std::string& animationName() const { return animationName_; }
    float duration() const { return animation_ ? animation_->duration : 0.0f; }
    bool loop() const { return loop_; }
    int trackIndex() const { return trackIndex_; }
    // Seconds this entry has played, in its own scaled time; keeps growing past the duration.
    float trackTime() const { return static_cast<float>(trackTime_); }
    // Track time of the previous entry at which this one takes over.
    float delay() const { return delay_; }
    // For an empty entry: the track time after which it frees the track.
    float mixDuration() const { return mixDuration_; }
    bool isEmpty() const { return isEmpty_; }
    // Stands in for an animation the skeleton does not have: length 0, completes at once.
    bool isMissing() const { return isMissing_; }
    const SkeletonAnimationData* animation() const { return animation_; }

    // Speed of this entry relative to its state; may be changed while it plays.
    float timeScale = 1.0f;

    Signal<TrackEntry&> start;
    Signal<TrackEntry&> end;
    Signal<TrackEntry&> complete;
    Signal<TrackEntry&, const SkeletonEventData&> event;

private:
    friend class AnimationState;

    void Reset();
};

}  // namespace engine
