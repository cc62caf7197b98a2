#pragma once
// The animation phase: state animators, then skeletons, each in creation order, advance and
// dispatch their events. Components join while live and leave when they stop being live.
#include <vector>

#include "engine/runtime/RuntimeModule.h"

namespace engine {

class Animator;
class SkeletonAnimator;

class AnimationModule : public RuntimeModule {
public:
    int ModuleOrder() const override { return 400; }
    const char* ModuleName() const override { return "animation"; }
    void Animation() override;

    // The module of the current Runtime; null when none is up.
    static AnimationModule* Current();

    void Add(SkeletonAnimator& s);
    void Remove(SkeletonAnimator& s);
    void Add(Animator& a);
    void Remove(Animator& a);

private:
    std::vector<SkeletonAnimator*> skeletons_;
    std::vector<Animator*> animators_;
    // Snapshots, so a callback that switches a component off or makes a new one leaves the walk alone.
    std::vector<SkeletonAnimator*> skeletonWalk_;
    std::vector<Animator*> animatorWalk_;
};

}  // namespace engine
