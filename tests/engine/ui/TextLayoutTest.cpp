/*
 * Checks how parsed text is broken into lines and placed in a box: wrapping, alignment, line
 * heights, truncation and inline icons. Fixed-pitch metrics replace real font measurements, so
 * each expected number can be worked out by hand. Glyph positions are pens on the baseline, with y
 * measured upwards from the bottom of the box, so the first line has the largest y.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/ui/TextMetrics.h"

namespace engine::ui {
namespace {

// Fixed pitch at size 10: glyph 6 wide, space 3, line 12 high, ascent 9.5.
class TextLayoutTest : public ::testing::Test {
protected:
    // The metrics are global, so TearDown has to clear them again for whatever test runs next.
    void SetUp() override { TextMetrics::Set(std::make_shared<FixedPitchMetrics>()); }
    void TearDown() override { TextMetrics::Set(nullptr); }

    TextLayoutResult Lay(std::string_view raw, TextLayoutSettings s) {
        RichStyle base{.color = Color::white, .size = 10.0f};
        // The parser and the layout get the same base style, which keeps unstyled text at the size
        // of 10 that the expected numbers assume.
        return LayoutText(ParseRichText(raw, base), base, s);
    }
    // Returns one baseline for each line that has glyphs, by noting every change of pen y. An
    // empty line has no glyphs and so leaves no entry.
    static std::vector<float> LineStarts(const TextLayoutResult& r) {
        std::vector<float> ys;
        for (const PlacedGlyph& g : r.glyphs) {
            if (ys.empty() || ys.back() != g.pen.y) ys.push_back(g.pen.y);
        }
        return ys;
    }
    static std::string Codes(const TextLayoutResult& r) {
        std::string s;
        // Narrowing to char is enough because the texts passed here are plain ASCII.
        for (const PlacedGlyph& g : r.glyphs) s.push_back(static_cast<char>(g.codePoint));
        return s;
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksLongWords) {
    TextLayoutResult r = Lay("aaa bbb ccc", {.width = 40, .height = 100});
    // "aaa bbb" is 18 + 3 + 18 = 39 wide and fits into 40; adding " ccc" would make it 60. Spaces
    // give no glyphs, so "ccc" begins at index 6.
    EXPECT_EQ(r.lineCount, 2);
    EXPECT_EQ(Codes(r), "aaabbbccc");
    EXPECT_FLOAT_EQ(r.glyphs[6].pen.x, 0.0f);  // "ccc" starts its own line, the space dropped
    EXPECT_FLOAT_EQ(r.glyphs[0].pen.y, 100.0f - 9.5f);
    EXPECT_FLOAT_EQ(r.glyphs[6].pen.y, 100.0f - 12.0f - 9.5f);
    EXPECT_FLOAT_EQ(r.width, 39.0f);

    TextLayoutResult word = Lay("aaaaaaaaaa", {.width = 25, .height = 100});
    // Four glyphs take 24 of the 25, and a fifth would need 30.
    EXPECT_EQ(word.lineCount, 3);  // 4 + 4 + 2 glyphs

    TextLayoutResult unwrapped = Lay("aaa bbb ccc", {.width = 40, .height = 100, .overflow = TextOverflow::Overflow});
    EXPECT_EQ(unwrapped.lineCount, 1);
    // Unwrapped, the line is 60 wide in a box of 40. It is kept whole and reported as not fitting.
    EXPECT_FALSE(unwrapped.fits);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheBox) {
    struct Row {
        TextAnchor anchor;
        float x, baseline;
    };
    // "ab " is 12 wide without its trailing space and one 12-high line in a 100 x 100 box.
    for (Row row : {Row{TextAnchor::UpperLeft, 0, 90.5f}, Row{TextAnchor::MiddleCenter, 44, 56 - 9.5f},
                    Row{TextAnchor::LowerRight, 88, 2.5f}}) {
        TextLayoutResult r = Lay("ab ", {.width = 100, .height = 100, .alignment = row.anchor});
        // Centred, the block starts at (100 - 12) / 2 = 44 with its top at 56. At the lower right
        // it starts at 88, and its baseline is 12 - 9.5 = 2.5 above the bottom.
        ASSERT_EQ(r.glyphs.size(), 2u);
        EXPECT_FLOAT_EQ(r.glyphs[0].pen.x, row.x) << static_cast<int>(row.anchor);
        EXPECT_FLOAT_EQ(r.glyphs[0].pen.y, row.baseline) << static_cast<int>(row.anchor);
    }
}

TEST_F(TextLayoutTest, LineHeightsFollowTheLargestSizeAndEmptyLinesCount) {
    TextLayoutResult r = Lay("a<size=20>b</size>\n\nc", {.width = 100, .height = 100});
    EXPECT_EQ(r.lineCount, 3);
    EXPECT_FLOAT_EQ(r.height, 24 + 12 + 12);
    // The first line takes its height and ascent from the size 20 glyph, 24 and 19, so "a" shares
    // that baseline. The empty line adds 12 at the base size, which puts the top of the third 36
    // down.
    EXPECT_EQ(LineStarts(r), (std::vector<float>{100 - 19.0f, 100 - 36 - 9.5f}));
}

TEST_F(TextLayoutTest, TruncateDropsLinesBelowTheBox) {
    // Two lines need 24 of the 25 units and a third would need 36, so "c" is dropped and the
    // result does not count as fitting.
    TextLayoutResult r = Lay("a\nb\nc", {.width = 100, .height = 25, .overflow = TextOverflow::Truncate});
    EXPECT_EQ(Codes(r), "ab");
    EXPECT_FALSE(r.fits);
}

TEST_F(TextLayoutTest, IconsTakeTheirSpriteWidthAndUnknownOnesNone) {
    // Stands in for a sprite lookup: a number is the icon's width relative to its height, and no
    // value means the sprite is unknown.
    auto aspect = [](const std::string& name) -> std::optional<float> {
        if (name == "Wide") return 2.0f;
        return std::nullopt;
    };
    TextLayoutResult r = Lay("x<sprite name=Wide>y<sprite name=Missing>z", {.width = 100, .height = 100, .iconAspect = aspect});
    ASSERT_EQ(r.icons.size(), 1u);
    EXPECT_EQ(r.icons[0].sprite, "Wide");
    EXPECT_FLOAT_EQ(r.icons[0].rect.x, 6.0f);
    EXPECT_FLOAT_EQ(r.icons[0].rect.width, 20.0f);
    ASSERT_EQ(r.glyphs.size(), 3u);
    // "x" takes 6 and the icon 20, so "y" starts at 26. The unknown sprite adds no width, which
    // puts "z" at 32, right after "y".
    EXPECT_FLOAT_EQ(r.glyphs[1].pen.x, 26.0f);
    EXPECT_FLOAT_EQ(r.glyphs[2].pen.x, 32.0f);
}

}  // namespace
}  // namespace engine::ui
