/*
 * Registers skeleton and animator controller data by name in Resources and finds it again. Content
 * files are read on the first lookup, not at registration, so data that code adds before then
 * takes precedence over content of the same name. Both kinds share the same add and find
 * templates, and differ only in type and in the word used in messages.
 */
#include "engine/animation/AnimationAssets.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr const char* kSkeletonFile = "animation/skeletons.json";
constexpr const char* kControllerFile = "animation/controllers.json";

// The first item under a name wins, also within one list. Later ones are skipped, with an error
// unless the caller expects duplicates.
template <typename T>
void AddAll(std::vector<T> items, const char* kind, bool quietDuplicates) {
    for (T& item : items) {
        if (Resources::Contains<T>(item.name)) {
            if (!quietDuplicates) LogError("{} data \"{}\" is registered twice; the first is kept", kind, item.name);
            continue;
        }
        // Copied first: the item is moved in the same call, and its name could be emptied before
        // it is read.
        const std::string name = item.name;
        Resources::Add<T>(name, std::move(item));
    }
}

void EnsureContent() {
    static bool loaded = false;
    if (loaded) return;
    // Set before loading, so a lookup made during the load doesn't start another, and a missing
    // file isn't tried again at each lookup.
    loaded = true;
    AnimationAssets::LoadContent();
}

template <typename T>
const T* Find(std::string_view name, const char* kind) {
    EnsureContent();
    const std::string key(name);
    if (!Resources::Contains<T>(key)) {
        // The key joins kind and name, so a name missing as both skeleton and controller is
        // reported once for each.
        LogErrorOnce(fmt::format("{}:{}", kind, name), "no {} data named \"{}\"", kind, name);
        return nullptr;
    }
    return Resources::Load<T>(key);
}

}  // namespace

void AnimationAssets::AddSkeletons(std::vector<SkeletonData> skeletons) {
    AddAll(std::move(skeletons), "skeleton", false);
}

void AnimationAssets::AddControllers(std::vector<AnimatorControllerData> controllers) {
    AddAll(std::move(controllers), "animator controller", false);
}

void AnimationAssets::LoadContent() {
    // Code may have registered a name first on purpose; content does not override it.
    if (auto text = Resources::ReadContentFile(kSkeletonFile))
        AddAll(ParseSkeletonData(*text, kSkeletonFile), "skeleton", true);
    // Each file is optional and independent: without skeletons, controllers still load.
    if (auto text = Resources::ReadContentFile(kControllerFile))
        AddAll(ParseAnimatorControllers(*text, kControllerFile), "animator controller", true);
}

const SkeletonData* AnimationAssets::FindSkeleton(std::string_view name) {
    return Find<SkeletonData>(name, "skeleton");
}

const AnimatorControllerData* AnimationAssets::FindController(std::string_view name) {
    return Find<AnimatorControllerData>(name, "animator controller");
}

}  // namespace engine
