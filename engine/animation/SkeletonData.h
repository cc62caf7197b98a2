#pragma once
// What a skeleton knows about itself: its animations with their durations and timed events, and the
// sprites that stand in for its pose. Authored in content/ and registered by name; no bones.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SkeletonEventData {
    std::string name{};
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue{};
};

struct SkeletonAnimationData {
    std::string name{};
    float duration = 0.0f;
    // How the animation is meant to be played; callers still choose per play.
    bool loop = false;
    // Sorted by time, so a pass over a span of track time fires them in order.
    std::vector<SkeletonEventData> events{};
    // Sprite names shown in turn at frameRate frames a second; empty means the setup sprite.
    std::vector<std::string> frames{};
    float frameRate = 0.0f;
};

struct SkeletonData {
    std::string name{};
    std::string setupSprite{};
    std::vector<std::string> skins{};
    std::vector<SkeletonAnimationData> animations{};

    const SkeletonAnimationData* FindAnimation(std::string_view animation) const;
    bool HasSkin(std::string_view skin) const;
};

// Reads {"skeletons": [...]} from JSON text. Entries that cannot be read are skipped with an error
// naming `source`; what could be read is still returned, so one bad skeleton costs only itself.
std::vector<SkeletonData> ParseSkeletonData(std::string_view json, std::string_view source);

}  // namespace engine
