#pragma once
// Skeleton and controller data by name, kept in the resource registry. The content files
// (animation/skeletons.json, animation/controllers.json under the content root) are read at the
// first lookup; data registered from code before then (tests, tools) keeps its name.
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorControllerData.h"
#include "engine/animation/SkeletonData.h"

namespace engine {

class AnimationAssets {
public:
    // A name already registered keeps its first data, with an error.
    static void AddSkeletons(std::vector<SkeletonData> skeletons);
    static void AddControllers(std::vector<AnimatorControllerData> controllers);

    // Reads the content files now and registers every name not yet known; a missing file is
    // reported once and leaves the registry as it was.
    static void LoadContent();

    // Null, with an error once per name, when no data of that name exists. Assets never unload,
    // so the pointer may be kept.
    static const SkeletonData* FindSkeleton(std::string_view name);
    static const AnimatorControllerData* FindController(std::string_view name);
};

}  // namespace engine
