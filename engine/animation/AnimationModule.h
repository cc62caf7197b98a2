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

    // Puts a component on the current Runtime's walk or takes it off; `listed` remembers which,
    // so the teardown knows whether there is anything to take off.
    template <typename T>
    static void SetListed(T& component, bool on, bool& listed) {
        AnimationModule* m = Current();
        if (!m) return;
        if (on) {
            m->Add(component);
        } else {
            m->Remove(component);
        }
        listed = on;
    }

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
