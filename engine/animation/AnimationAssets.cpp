#include "engine/animation/AnimationAssets.h"

#include <deque>
#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {

// A deque never moves what it holds, so handed-out pointers survive later registrations.
template <typename T>
std::deque<T>& Store() {
    static std::deque<T> items;
    return items;
}

template <typename T>
const T* FindIn(std::string_view name) {
    for (const T& item : Store<T>()) {
        if (item.name == name) return &item;
    }
    return nullptr;
}

template <typename T>
void AddAll(std::vector<T> items, const char* kind) {
    for (T& item : items) {
        if (FindIn<T>(item.name)) {
            LogError("{} data \"{}\" is registered twice; the first is kept", kind, item.name);
            continue;
        }
        Store<T>().push_back(std::move(item));
    }
}

}  // namespace

void AnimationAssets::AddSkeletons(std::vector<SkeletonData> skeletons) { AddAll(std::move(skeletons), "skeleton"); }

void AnimationAssets::AddControllers(std::vector<AnimatorControllerData> controllers) {
    AddAll(std::move(controllers), "animator controller");
}

const SkeletonData* AnimationAssets::FindSkeleton(std::string_view name) {
    const SkeletonData* d = FindIn<SkeletonData>(name);
    if (!d) LogErrorOnce(fmt::format("skeleton-data:{}", name), "no skeleton data named \"{}\"", name);
    return d;
}

const AnimatorControllerData* AnimationAssets::FindController(std::string_view name) {
    const AnimatorControllerData* d = FindIn<AnimatorControllerData>(name);
    if (!d) LogErrorOnce(fmt::format("animator-controller:{}", name), "no animator controller named \"{}\"", name);
    return d;
}

}  // namespace engine
