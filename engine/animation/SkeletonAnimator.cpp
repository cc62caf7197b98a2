/*
 * Runs one skeleton's playback: settings and data name go in at construction, playback starts on
 * attachment, and a later per-frame step moves the tracks on. Being live decides whether the
 * animation module lists this component. What is drawn comes from track 0 alone, whose entry is
 * turned into a sprite name and a progress value on request, so nothing drawable is cached. The
 * state and the skeleton hold the same data pointer and must be switched together.
 */
#include "engine/animation/SkeletonAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationModule.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/StateHash.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

const SkeletonData* Lookup(const std::string& name) {
    return name.empty() ? nullptr : AnimationAssets::FindSkeleton(name);
}

}  // namespace

// `state_` is declared before `skeleton_`, so it is built first and its data pointer can be handed
// on here.
SkeletonAnimator::SkeletonAnimator(const Def& def, AnimationUpdateMode defaultMode)
    : updateMode(def.updateMode.value_or(defaultMode)),
      loop(def.loop),
      dataName_(def.skeletonData),
      startingAnimation_(def.animationName),
      state_(Lookup(def.skeletonData)),
      skeleton_(state_.data()) {
    state_.timeScale = def.timeScale;
    skeleton_.color = def.color;
    // Needs the data already in place, because a skin is checked against the list in it.
    skeleton_.SetSkin(def.skin);
}

// `listed_` is left at false, since being listed belongs to the original. `startingAnimation_`
// follows SetAnimationName, so a copy starts with the name last set there.
SkeletonAnimator::SkeletonAnimator(const SkeletonAnimator& o)
    : Component(o),
      updateMode(o.updateMode),
      loop(o.loop),
      dataName_(o.dataName_),
      startingAnimation_(o.startingAnimation_),
      state_(o.state_.data()),
      skeleton_(o.skeleton_) {
    state_.timeScale = o.state_.timeScale;
}

// Copies get OnAttached too, after their whole tree exists, so this is the one place a skeleton
// starts playing.
void SkeletonAnimator::OnAttached() {
    state_.SetLogName(gameObject().Path());
    PlayStartingAnimation();
}

void SkeletonAnimator::PlayStartingAnimation() {
    if (!startingAnimation_.empty()) state_.SetAnimation(0, startingAnimation_, loop);
}

void SkeletonAnimator::OnLiveChanged(bool live) { AnimationModule::SetListed(*this, live, listed_); }

void SkeletonAnimator::OnTeardown() {
    if (listed_) AnimationModule::SetListed(*this, false, listed_);
}

// Nothing is started on the new data; the tracks stay free until an animation is set.
void SkeletonAnimator::SetSkeletonData(std::string_view name) {
    if (name == dataName_) return;
    dataName_.assign(name);
    state_.SetData(Lookup(dataName_));
    skeleton_.SetData(state_.data());
}

const std::string& SkeletonAnimator::AnimationName() const {
    static const std::string none;
    const TrackEntry* e = state_.GetCurrent(0);
    return e && !e->isEmpty() ? e->animationName() : none;
}

void SkeletonAnimator::SetAnimationName(std::string_view name) {
    if (state_.IsPlaying(0, name)) return;
    startingAnimation_.assign(name);
    if (name.empty()) {
        state_.ClearTrack(0);
    } else {
        state_.SetAnimation(0, name, loop);
    }
}

const std::string& SkeletonAnimator::CurrentSpriteName() const {
    static const std::string none;
    const SkeletonData* data = state_.data();
    if (!data) return none;
    const TrackEntry* e = state_.GetCurrent(0);
    const SkeletonAnimationData* a = e ? e->animation() : nullptr;
    if (!a || a->frames.empty()) return data->setupSprite;
    const int count = static_cast<int>(a->frames.size());
    int frame = 0;
    if (a->frameRate > 0.0f) {
        // With 4 frames at 10 a second and track time 0.65, the raw frame is 6: a loop shows 6 % 4
        // = 2, a single play holds 3.
        frame = static_cast<int>(std::floor(static_cast<double>(e->trackTime()) * a->frameRate));
        // A looping animation cycles its frames; a finished one holds its last.
        frame = e->loop() ? frame % count : std::min(frame, count - 1);
    }
    return a->frames[static_cast<std::size_t>(frame)];
}

// The cue's names are views into the data and the track entry, so use it at once and don't keep
// it.
SkeletonAnimator::DrawCue SkeletonAnimator::GetDrawCue() const {
    DrawCue cue;
    cue.sprite = CurrentSpriteName();
    cue.animation = AnimationName();
    cue.color = skeleton_.color;
    cue.darkColor = skeleton_.darkColor;
    const TrackEntry* e = state_.GetCurrent(0);
    if (e && e->duration() > 0.0f) {
        // At 5 s into a 2 s animation t is 2.5: a loop reports 0.5, a single play 1.
        const double t = e->trackTime() / e->duration();
        cue.progress = static_cast<float>(e->loop() ? t - std::floor(t) : std::min(t, 1.0));
    } else if (e) {
        // Zero length would divide by zero, so such an entry counts as finished.
        cue.progress = 1.0f;
    }
    return cue;
}

void SkeletonAnimator::WriteState(StateHash& h) const {
    h.Add(dataName_);
    h.Add(state_.timeScale);
    for (int t = 0; t < AnimationState::kTrackCount; ++t) {
        const TrackEntry* e = state_.GetCurrent(t);
        // A free track still adds a name and a time, so each track feeds the hash the same number
        // of values.
        h.Add(e ? e->animationName() : std::string_view("-"));
        h.Add(e ? e->trackTime() : -1.0f);
    }
    const Color& c = skeleton_.color;
    h.Add(c.r);
    h.Add(c.g);
    h.Add(c.b);
    h.Add(c.a);
}

void SkeletonAnimator::Advance() {
    const float dt = updateMode == AnimationUpdateMode::Unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    state_.Update(dt);
}

}  // namespace engine
