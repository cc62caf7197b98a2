#include "engine/animation/AnimationModule.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

template <typename T>
void InsertByCreation(std::vector<T*>& list, T& item) {
    auto it = std::lower_bound(list.begin(), list.end(), &item,
                               [](const T* a, const T* b) { return a->creationIndex() < b->creationIndex(); });
    if (it != list.end() && *it == &item) return;
    list.insert(it, &item);
}

template <typename T>
void Erase(std::vector<T*>& list, T& item) {
    auto it = std::find(list.begin(), list.end(), &item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

AnimationModule* AnimationModule::Current() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->Module<AnimationModule>() : nullptr;
}

void AnimationModule::Add(SkeletonAnimator& s) { InsertByCreation(skeletons_, s); }
void AnimationModule::Remove(SkeletonAnimator& s) { Erase(skeletons_, s); }
void AnimationModule::Add(Animator& a) { InsertByCreation(animators_, a); }
void AnimationModule::Remove(Animator& a) { Erase(animators_, a); }

void AnimationModule::Animation() {
    // A component switched off or destroyed during the walk is no longer live and is skipped;
    // memory is freed only at the teardown, after this phase.
    animatorWalk_.assign(animators_.begin(), animators_.end());
    for (Animator* a : animatorWalk_) {
        if (a->IsLive()) a->Advance();
    }
    skeletonWalk_.assign(skeletons_.begin(), skeletons_.end());
    // Each skeleton's state and then the entries it plays lie scattered over the heap: the walk
    // asks for a state some skeletons ahead and for its entries once the state is in.
    constexpr std::size_t kStateAhead = 8, kEntriesAhead = 4;
    const std::size_t n = skeletonWalk_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kStateAhead < n) skeletonWalk_[i + kStateAhead]->PrefetchAdvance();
        if (i + kEntriesAhead < n) skeletonWalk_[i + kEntriesAhead]->PrefetchEntries();
        SkeletonAnimator* s = skeletonWalk_[i];
        if (s->IsLive()) s->Advance();
    }
}

}  // namespace engine
