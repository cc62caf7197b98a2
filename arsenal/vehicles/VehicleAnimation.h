#pragma once
// What every vehicle weapon shares: the power of the pet upgrade that raises its effects, and
// its animated attack. The attack animation plays once on track 2 and the empty animation
// follows it with a 0.2 s blend; the effect comes on the event of that same animation, so an
// event of an idle or appearance animation does nothing.
#include <functional>
#include <string>

#include "engine/object/Ref.h"

namespace engine {
class Component;
class SkeletonAnimator;
class Transform;
class GameObject;
}  // namespace engine

class VehicleAnimation {
public:
    static constexpr int kTrack = 2;
    static constexpr float kBlend = 0.2f;

    // 1 + the pet power upgrade's current value / 100, read at each use.
    static float Power();
    // The attack animation on track 2; `speed` scales its playback.
    static void Play(engine::SkeletonAnimator& skeleton, const std::string& state, float speed = 1.0f);
    // Once and on its own track, as the cat and the pet play theirs: no blend into the empty one.
    static void PlayOnce(engine::SkeletonAnimator& skeleton, int track, const std::string& state, float speed = 1.0f);
    // `effect` on each event of the animation named `state` of the skeleton among `owner`'s
    // children; the skeleton found, or null.
    static engine::SkeletonAnimator* Listen(engine::Component& owner, const std::string& state, std::function<void()> effect);
    static engine::SkeletonAnimator* Listen(engine::SkeletonAnimator* skeleton, engine::Component& owner,
                                            const std::string& state, std::function<void()> effect);
    // One frame of a cannon's aim: its up axis eases toward the target by factor x frame time,
    // and back to its rest rotation by 5 x frame time without one.
    static void Aim(engine::Transform& cannon, const engine::GameObject* target, float factor);
};
