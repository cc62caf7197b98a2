#pragma once
// Skeleton and controller data registered by name from content/. Assets never unload, so the
// pointers handed out stay valid for the life of the process.
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorControllerData.h"
#include "engine/animation/SkeletonData.h"

namespace engine {

class AnimationAssets {
public:
    // A name registered twice keeps its first data, with an error.
    static void AddSkeletons(std::vector<SkeletonData> skeletons);
    static void AddControllers(std::vector<AnimatorControllerData> controllers);

    // Null, with an error once per name, when nothing of that name was registered.
    static const SkeletonData* FindSkeleton(std::string_view name);
    static const AnimatorControllerData* FindController(std::string_view name);
};

}  // namespace engine
