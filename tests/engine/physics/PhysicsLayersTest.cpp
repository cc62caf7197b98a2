/*
 * Checks how the physics layer table is read from JSON and how it answers lookups. The first test
 * parses the real content file, demands a silent log and then tries names, indexes and the
 * collision matrix. The second feeds small faulty texts and tells input that yields no table from
 * input whose bad entries are dropped with a warning. Each LogCapture is created before the parse
 * it has to observe.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace engine {
namespace {

// A file that cannot be opened gives an empty string, with no error raised here.
std::string ReadContent(const char* relative) {
    std::ifstream in(std::string(GAME_CONTENT_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PhysicsLayerTable, ContentTableNamesTheGameLayersAndItsMatrix) {
    LogCapture log;
    auto table = PhysicsLayerTable::FromJson(ReadContent("physics/layers.json"), "layers.json");
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    for (const char* name : {"Default", "UI", "Hero", "Enemy", "Boss", "HeroBullet", "BulletEnemy", "Item", "Wall",
                             "ImmunityEnemy", "Drone", "Vehicle", "Obstacle"}) {
        int layer = table->Find(name);
        ASSERT_GE(layer, 0) << name;
        EXPECT_EQ(table->Name(layer), name);
    }
    EXPECT_EQ(table->Find("Default"), 0);
    const int hero = table->Find("Hero"), enemy = table->Find("Enemy"), heroBullet = table->Find("HeroBullet");
    EXPECT_TRUE(table->Collides(hero, enemy));
    EXPECT_TRUE(table->Collides(heroBullet, enemy));
    EXPECT_FALSE(table->Collides(hero, heroBullet));
    // The pair is asked in both orders because ignoring it must hold from either side.
    EXPECT_FALSE(table->Collides(heroBullet, hero));
    // Bit n of a collision mask stands for layer n.
    EXPECT_FALSE(table->CollisionMask(heroBullet) & (1u << hero));
}

TEST(PhysicsLayerTable, BadEntriesAreReportedAndSkipped) {
    struct Case {
        const char* text;
        bool parses;
        int warnings;
    } cases[] = {
        {"garbage", false, 0},
        {R"({"names": []})", false, 0},
        {R"({"layers": ["Default", "A", "A", 7]})", true, 2},
        {R"({"layers": ["Default", "A"], "ignore": [["A", "Nope"], ["A"], ["A", "Default"]]})", true, 2},
    };
    // In the third text the repeated "A" and the number 7 cost one warning each. In the fourth the
    // unknown "Nope" and the one-name pair do, while the valid last pair is silent.
    for (const Case& c : cases) {
        LogCapture log;
        auto table = PhysicsLayerTable::FromJson(c.text, "test");
        EXPECT_EQ(table.has_value(), c.parses) << c.text;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings) << c.text;
        if (!c.parses) {
            EXPECT_TRUE(log.Contains("test")) << c.text;
        }
    }
    auto table = PhysicsLayerTable::FromJson(R"({"layers": ["Default", "A"], "ignore": [["A", "Default"]]})", "t");
    EXPECT_FALSE(table->Collides(0, 1));
    // Ignoring a pair leaves a layer's collision with itself on.
    EXPECT_TRUE(table->Collides(1, 1));
    EXPECT_EQ(table->Find(""), -1);
    EXPECT_EQ(table->Find("B"), -1);
    EXPECT_EQ(table->Name(40), "");
}

}  // namespace
}  // namespace engine
