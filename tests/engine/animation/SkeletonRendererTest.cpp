// The window's stand-in for skeleton art: the pose sprite follows the animation's frames and the
// bar under it shows how far the animation has run.
#include <gtest/gtest.h>

#include "../render/RenderFixture.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/render/Sprites.h"

using namespace engine;
using namespace enginetest;

namespace {

class SkeletonRendererTest : public ::testing::Test, public RenderFixture {
protected:
    SkeletonRendererTest() {
        // 40 pixels a unit on a 200 x 400 screen; screen centre (100, 200) is world (0, 0).
        Sprites::Register(SpriteDef{.name = "pose_a", .shape = SpriteShape::Rect, .pixelSize = {100, 100},
                                    .fill = Color::red});
        Sprites::Register(SpriteDef{.name = "pose_b", .shape = SpriteShape::Rect, .pixelSize = {100, 100},
                                    .fill = Color::green});
        static const bool registered = [] {
            AnimationAssets::AddSkeletons(ParseSkeletonData(R"({"skeletons": [{"name": "skeleton_draw", "setup": "pose_a",
            "animations": [{"name": "walk", "duration": 1.0, "loop": true, "frames": ["pose_a", "pose_b"],
                            "frameRate": 2}]}]})",
                                                            "test"));
            return true;
        }();
        (void)registered;
        camera().backgroundColor = Color::black;
    }

    Color Pixel(int x, int y) {
        Image img = render().RenderFrameImage();
        const uint8_t* p = img.pixel(x, img.height - 1 - y);
        return Color::FromBytes(p[0], p[1], p[2], p[3]);
    }
};

TEST_F(SkeletonRendererTest, PoseSpriteAndProgressBarFollowTheAnimation) {
    auto& obj = GameObject::Create("Hero");
    auto& skeleton = obj.AddComponent<SkeletonAnimator>({.skeletonData = "skeleton_draw"});
    obj.AddComponent<SkeletonRenderer>({.showAnimationName = false});
    skeleton.SetAnimationName("walk");
    rt().Step(6);  // 0.1 s: the first frame, the bar barely started

    EXPECT_EQ(Pixel(100, 200), Color::red);
    // The bar spans the figure's width (x 80..120) a little under its bottom edge (y 180).
    const int barY = 175;
    EXPECT_NE(Pixel(115, barY), Pixel(81, barY)) << "only the start of the bar is filled";

    rt().Step(36);  // 0.7 s: the second frame, most of the bar filled
    EXPECT_EQ(Pixel(100, 200), Color::green);
    EXPECT_EQ(Pixel(105, barY), Pixel(81, barY));
    EXPECT_NE(Pixel(115, barY), Pixel(81, barY));
}

TEST_F(SkeletonRendererTest, NothingToDrawWithoutASkeleton) {
    auto& obj = GameObject::Create("Lonely");
    obj.AddComponent<SkeletonRenderer>();
    rt().Step();
    EXPECT_EQ(Pixel(100, 200), Color::black);
}

}  // namespace
