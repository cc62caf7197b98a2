#pragma once
// How both chest popups open their chest: the opening once, then its idle look looping once the
// opening has run its length. The popups act on the opening's completion.
#include "engine/animation/SkeletonAnimator.h"

#include <string_view>

inline void PlayChestOpening(engine::SkeletonAnimator& skeleton, std::string_view open, std::string_view idle) {
    skeleton.state().ClearTracks();
    engine::TrackEntry& opening = skeleton.state().SetAnimation(0, open, false);
    skeleton.state().AddAnimation(0, idle, true, opening.duration());
}
