/*
 * Checks the parser that turns sprite library JSON and colour text into definitions. The game's
 * own library must parse without a complaint, while broken input must cost only the field or entry
 * it sits in. Each test hands text straight to the parser, so no runtime or camera is needed.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

// A file that can't be read becomes an empty string, which parses to no sprites, so the caller
// fails on its missing shapes.
std::string ReadContent(const std::string& relative) {
    Resources::SetContentRoot(GAME_CONTENT_DIR);
    return Resources::ReadContentFile(relative).value_or("");
}

TEST(SpriteLibraryTest, ContentLibraryParsesCleanlyWithEveryShapeKind) {
    LogCapture log;
    SpriteLibraryData lib = ParseSpriteLibrary(ReadContent("sprites/sprites.json"), "sprites.json");
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    std::set<SpriteShape> shapes;
    std::set<std::string> names;
    for (const SpriteDef& d : lib.sprites) {
        shapes.insert(d.shape);
        // insert reports false in second when the name was already there.
        EXPECT_TRUE(names.insert(d.name).second) << "duplicate " << d.name;
    }
    for (SpriteShape s : {SpriteShape::Circle, SpriteShape::Rect, SpriteShape::Capsule, SpriteShape::Diamond,
                          SpriteShape::Triangle, SpriteShape::Star, SpriteShape::Ring, SpriteShape::Bar}) {
        EXPECT_TRUE(shapes.count(s)) << static_cast<int>(s);
    }
    EXPECT_FALSE(lib.sortingLayers.empty());
}

TEST(SpriteLibraryTest, BadFieldsKeepDefaultsAndBadTextGivesNothing) {
    LogCapture log;
    // Four entries go in and two come out: the one without a name and the bare 7 are dropped. In
    // the first, the bad shape, fill and size fall back to defaults one by one, while the valid
    // outlineWidth of 3 is kept.
    SpriteLibraryData lib = ParseSpriteLibrary(
        R"({"sprites": [{"name": "a", "shape": "blob", "fill": "#12", "size": [-5, 10], "outlineWidth": 3},
                        {"shape": "circle"}, 7,
                        {"name": "p", "shape": "polygon", "polygon": [[0, 0], [1, 1]]}]})",
        "test");
    ASSERT_EQ(lib.sprites.size(), 2u);
    const SpriteDef& a = lib.sprites[0];
    EXPECT_EQ(a.shape, SpriteShape::Rect);
    EXPECT_EQ(a.fill, Color::white);
    EXPECT_EQ(a.pixelSize, Vector2(100, 100));
    EXPECT_EQ(a.outlineWidth, 3.0f);
    EXPECT_EQ(lib.sprites[1].shape, SpriteShape::Rect);  // a polygon needs three points
    EXPECT_TRUE(log.Contains("\"shape\""));
    EXPECT_TRUE(log.Contains("no name"));

    for (const char* text : {"", "garbage", "[1, 2]", R"({"sprites": 5})"}) {
        EXPECT_TRUE(ParseSpriteLibrary(text, "bad").sprites.empty()) << text;
    }
}

TEST(SpriteLibraryTest, ColourText) {
    EXPECT_EQ(ParseColor("#FF000080"), Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(ParseColor("#00ff00"), Color(0, 1, 0, 1));
    EXPECT_EQ(ParseColor("orange"), Color::FromBytes(0xFF, 0x80, 0x00));
    // Hex text with a bad digit or four digits is refused, and colour names are case sensitive.
    for (const char* bad : {"#GG0000", "#1234", "", "Orange", "#"}) EXPECT_FALSE(ParseColor(bad)) << bad;
}

}  // namespace
