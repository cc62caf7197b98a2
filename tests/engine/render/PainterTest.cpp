/*
 * Draws shapes and text into a software target in memory and checks single pixels of the result.
 * The shape test runs a table of draw calls, each with one pixel that must be covered and one that
 * must not. The others look at clipping with blending, at text staying within its measured size
 * and at the decoding of broken UTF-8.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Painter.h"
#include "engine/render/SoftwareTarget.h"

using namespace engine;

namespace {

// Reads alpha, so it suits a target that starts transparent; on one cleared to an opaque colour
// each pixel would count.
bool Covered(const SoftwareTarget& t, int x, int y) { return t.PixelAt(x, y).a > 0.5f; }

struct ShapeCase {
    const char* name;
    std::function<void(Painter&)> draw;
    Vector2Int inside;
    Vector2Int outside;
};

TEST(PainterTest, ShapesCoverTheirInsideAndLeaveTheirOutside) {
    const Vector2 arrow[] = {{10, 40}, {60, 40}, {60, 30}, {90, 50}, {60, 70}, {60, 60}, {10, 60}};
    const Vector2 zigzag[] = {{10, 10}, {50, 50}, {90, 10}};
    const std::vector<ShapeCase> cases = {
        {"rect", [](Painter& p) { p.FillRect(Rect(20, 30, 40, 20), Color::red); }, {21, 31}, {61, 40}},
        {"ellipse", [](Painter& p) { p.FillEllipse({50, 50}, {30, 10}, Color::red); }, {75, 50}, {50, 65}},
        {"ring hole", [](Painter& p) { p.FillRing({50, 50}, 20, 30, Color::red); }, {50, 75}, {50, 50}},
        // The notch between the shaft and the head lies outside a concave outline.
        {"concave polygon", [&](Painter& p) { p.FillPolygon(arrow, Color::red); }, {80, 50}, {55, 35}},
        {"mirrored rect", [](Painter& p) {
             // The right factor applies first: x is negated, then moved by 100, so 10 to 30 lands
             // on 70 to 90.
             p.SetTransform(Affine2::Translate(100, 0) * Affine2::Scale(-1, 1));
             p.FillRect(Rect(10, 10, 20, 20), Color::red);
         }, {85, 15}, {15, 15}},
        {"polyline", [&](Painter& p) { p.StrokePolyline(zigzag, 6, Color::red, false); }, {50, 49}, {50, 20}},
    };
    // The outside points sit where a likely mistake would paint. For the ring, (50, 75) is 25 from
    // the centre, between the radii 20 and 30, while the centre itself must stay empty.
    for (const ShapeCase& c : cases) {
        SoftwareTarget target(100, 100);
        Painter painter(target);
        c.draw(painter);
        EXPECT_TRUE(Covered(target, c.inside.x, c.inside.y)) << c.name;
        EXPECT_FALSE(Covered(target, c.outside.x, c.outside.y)) << c.name;
    }
}

TEST(PainterTest, ClipRectAndAlphaBlending) {
    SoftwareTarget target(40, 40);
    target.Clear(Color::white);
    Painter painter(target);
    target.SetClipRect(Rect(0, 0, 20, 40));
    painter.FillRect(Rect(0, 0, 40, 40), Color(0, 0, 0, 0.5f));
    target.ClearClipRect();
    Color blended = target.PixelAt(5, 5);
    // Half black over white: 0.5 x 0 + 0.5 x 1 = 0.5.
    EXPECT_NEAR(blended.r, 0.5f, 0.01f);
    // The fill reaches x = 40 but the clip ends at 20, so this pixel is untouched.
    EXPECT_EQ(target.PixelAt(30, 5), Color::white);
}

TEST(PainterTest, TextDrawsInsideItsMeasuredBox) {
    if (!Fonts::Available()) GTEST_SKIP() << "no DejaVu face on this machine";
    SoftwareTarget target(200, 60);
    Painter painter(target);
    const Vector2 size = painter.MeasureText("Hello", 24);
    // The last argument centres the text on (100, 30), which the box test below relies on.
    painter.DrawText("Hello", {100, 30}, 24, Color::white, {0.5f, 0.5f});
    int inside = 0, outside = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) {
            // Measures from pixel centres and allows one pixel of slack on each side for soft
            // glyph edges.
            bool inBox = std::abs(x + 0.5f - 100) <= size.x / 2 + 1 && std::abs(y + 0.5f - 30) <= size.y / 2 + 1;
            if (Covered(target, x, y)) ++(inBox ? inside : outside);
        }
    }
    EXPECT_GT(size.x, 40.0f);
    // Without this, drawing nothing would pass the check on outside pixels.
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

TEST(PainterTest, Utf8DecodingReplacesBadBytes) {
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9"), (std::vector<char32_t>{'a', 0xE9}));
    // The literal is split because a hex escape would otherwise take the b as another digit.
    EXPECT_EQ(DecodeUtf8("\xFF" "b"), (std::vector<char32_t>{0xFFFD, 'b'}));
    // A sequence cut short gives one replacement character for each of its bytes.
    EXPECT_EQ(DecodeUtf8("\xE2\x82"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));  // overlong '/'
}

}  // namespace
