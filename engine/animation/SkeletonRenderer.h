#pragma once
// Draws the skeleton on the same object: the sprite that stands in for its pose, tinted, with a
// small bar under it showing the playing animation's progress and its name, so what a character
// is doing can be read in the window without art.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/SpritePainter.h"

namespace engine {

class SkeletonAnimator;

class SkeletonRenderer : public Renderer {
public:
    struct Def {
        std::string sortingLayer = "Default";
        int sortingOrder = 0;
        // The animation name under the figure; off keeps crowded scenes readable.
        bool showAnimationName = true;
    };

    SkeletonRenderer() = default;
    explicit SkeletonRenderer(const Def& def);

    bool showAnimationName = true;

    void Paint(RenderContext& context) override;

private:
    SkeletonAnimator* Skeleton() const;
    NotCopied<SpriteShapeCache> shapes_;
};

}  // namespace engine
