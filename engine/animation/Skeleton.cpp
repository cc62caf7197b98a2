/*
 * Handles a skeleton's skin choice, colour reset and animation lookup, coping with absent data.
 */
#include "engine/animation/Skeleton.h"

#include "engine/log/Log.h"

namespace engine {

void Skeleton::SetSkin(std::string_view skin) {
    // An empty name is accepted even without data. Any other must exist in the data, or skin_
    // keeps its value.
    if (skin.empty() || (data_ && data_->HasSkin(skin))) {
        skin_.assign(skin);
        return;
    }
    const std::string skeleton = data_ ? data_->name : std::string("(no data)");
    LogWarningOnce(fmt::format("skin:{}:{}", skeleton, skin), "skeleton \"{}\" has no skin \"{}\"; the skin stays \"{}\"",
                   skeleton, skin, skin_);
}

void Skeleton::SetToSetupPose() {
    color = Color::white;
    darkColor = Color::black;
}

const SkeletonAnimationData* Skeleton::FindAnimation(std::string_view name) const {
    return data_ ? data_->FindAnimation(name) : nullptr;
}

}  // namespace engine
