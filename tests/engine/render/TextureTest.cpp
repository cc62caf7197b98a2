/*
 * Checks that a texture survives encoding and loading as PNG, and that a sprite cut from it shows
 * on screen unmirrored and upright. Both tests use the same 2 x 2 image with four different
 * colours, so any swap of rows or columns changes a result.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

using namespace engine;
using namespace enginetest;

namespace {

// i % 2 is the column and i / 2 the row, with row 0 on top: red and green above, blue and white
// below.
Texture2D Checker() {
    Texture2D t(2, 2, "checker");
    const uint8_t px[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (int i = 0; i < 4; ++i) std::copy(px[i], px[i] + 4, t.mutableImage().pixel(i % 2, i / 2));
    return t;
}

TEST(TextureTest, PngRoundTripAndRefusedBytesKeepTheTexture) {
    Texture2D source = Checker();
    std::string png = source.EncodeToPNG();
    Texture2D loaded(1, 1, "loaded");
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.width(), 2);
    EXPECT_EQ(loaded.image().rgba, source.image().rgba);

    LogCapture log;
    // An error page, a PNG cut after 20 bytes and no bytes at all are each refused with one
    // warning, and the pixels loaded earlier stay.
    for (std::string bad : {std::string("<html>not found</html>"), png.substr(0, 20), std::string()}) {
        EXPECT_FALSE(loaded.LoadImage(bad));
        EXPECT_EQ(loaded.image().rgba, source.image().rgba);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

class TextureSpriteTest : public ::testing::Test, public RenderFixture {};

TEST_F(TextureSpriteTest, ATextureSpriteDrawsItsRectangleTheRightWayUp) {
    Texture2D texture = Checker();
    // One texel a unit: the sprite is 2 units, 80 screen pixels, square.
    Sprite* sprite = Sprite::Create(&texture, Rect(0, 0, 2, 2), {0.5f, 0.5f}, 1.0f);
    auto& r = Make<SpriteRenderer>("tex", {0, 0, 0});
    r.SetSprite(sprite);
    rt().Step();
    Image frame = render().RenderFrameImage();
    // Takes y from the bottom. Each texel covers 40 x 40 pixels, so probes 20 pixels from the
    // centre in x and y hit the middle of a texel.
    auto at = [&](int x, int y) {
        const uint8_t* p = frame.pixel(x, frame.height - 1 - y);
        return Color::FromBytes(p[0], p[1], p[2], p[3]);
    };
    // Screen centre (100, 200); the image's top row (red, green) shows on top.
    EXPECT_EQ(at(80, 220), Color::red);
    EXPECT_EQ(at(120, 220), Color::green);
    EXPECT_EQ(at(80, 180), Color::blue);
    EXPECT_EQ(at(120, 180), Color::white);
}

}  // namespace
