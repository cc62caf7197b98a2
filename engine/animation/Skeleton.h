#pragma once
// The drawable side of a skeleton stand-in: its data, tint and skin. There are no bones, so the
// "pose" is only what the draw reads (colours and the frame of the playing animation).
#include <string>
#include <string_view>

#include "engine/animation/SkeletonData.h"
#include "engine/math/Color.h"

namespace engine {

class Skeleton {
public:
    explicit Skeleton(const SkeletonData* data = nullptr) : data_(data) {}

    const SkeletonData* data() const { return data_; }
    void SetData(const SkeletonData* data) { data_ = data; }

    // Two-colour tint: `color` multiplies, `darkColor` is what the shadows are tinted towards.
    Color color = Color::white;
    Color darkColor = Color::black;

    const std::string& skin() const { return skin_; }
    // A skin the data does not list is refused with a warning (once per name); the skin stays.
    void SetSkin(std::string_view skin);

    // Colours back to setup (opaque white, black shadows); tracks are not touched.
    void SetToSetupPose();
    // Null when the skeleton has no animation of that name.
    const SkeletonAnimationData* FindAnimation(std::string_view name) const;

private:
    const SkeletonData* data_ = nullptr;
    std::string skin_;
};

}  // namespace engine
