// Designer data for skeletons and controllers: what a reader of content/ gets from good, partial
// and broken files.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimatorControllerData.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

TEST(SkeletonDataParse, ReadsAnimationsWithSortedEvents) {
    // The events are written out of time order, shoot at 0.3 before swing at 0.1, and only shoot
    // carries the optional int, float and string values.
    auto list = ParseSkeletonData(R"({"skeletons": [{"name": "hero", "setup": "hero_body", "skins": ["red"],
        "animations": [{"name": "attack", "duration": 0.5, "events": [
            {"name": "shoot", "time": 0.3, "int": 2, "float": 1.5, "string": "big"}, {"name": "swing", "time": 0.1}]},
          {"name": "idle", "duration": 1, "loop": true, "frames": ["a", "b"], "frameRate": 8}]}]})",
                                  "test");
    ASSERT_EQ(list.size(), 1u);
    const SkeletonData& d = list[0];
    EXPECT_EQ(d.setupSprite, "hero_body");
    EXPECT_TRUE(d.HasSkin("red"));
    const SkeletonAnimationData* attack = d.FindAnimation("attack");
    ASSERT_NE(attack, nullptr);
    ASSERT_EQ(attack->events.size(), 2u);
    // Sorting by time puts swing first, so the payload of shoot is found at index 1.
    EXPECT_EQ(attack->events[0].name, "swing");
    EXPECT_EQ(attack->events[1].intValue, 2);
    EXPECT_FLOAT_EQ(attack->events[1].floatValue, 1.5f);
    EXPECT_EQ(attack->events[1].stringValue, "big");
    const SkeletonAnimationData* idle = d.FindAnimation("idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_TRUE(idle->loop);
    EXPECT_EQ(idle->frames.size(), 2u);
    // An unknown name gives null and not an empty animation, so callers have to check the result.
    EXPECT_EQ(d.FindAnimation("run"), nullptr);
}

// One damaged input and what should be left of it. The animation count is compared only when at
// least one skeleton survives, so it carries no weight in cases that expect none.
struct BrokenCase {
    const char* what;
    const char* json;
    std::size_t skeletons;
    std::size_t animations;  // of the first skeleton
};

// GoogleTest finds this by argument lookup and prints the short label for a failing case instead
// of the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

class SkeletonDataBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(SkeletonDataBroken, KeepsWhatCanBeReadAndReports) {
    LogCapture log;
    auto list = ParseSkeletonData(GetParam().json, "broken.json");
    ASSERT_EQ(list.size(), GetParam().skeletons);
    if (!list.empty()) {
        EXPECT_EQ(list[0].animations.size(), GetParam().animations);
    }
    // At least one error is asked for and not an exact number, so the parser is free to report a
    // problem in more than one line. The source name passed to it must appear, since that is how a
    // designer finds the damaged file.
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("broken.json"));
}

// Damage is contained at the smallest level. Text that does not parse, or has the wrong top level,
// gives nothing; a skeleton without a name is dropped while its neighbour b stays; a bad duration,
// event list or number costs only that value and the animation x remains. Of two animations with
// the same name one is kept. The value 99999999999 is far above 2147483647, the largest 32-bit
// int.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonDataBroken,
    ::testing::Values(
        BrokenCase{"not json", "{\"skeletons\": [", 0, 0},
        BrokenCase{"top level array", "[]", 0, 0},
        BrokenCase{"nameless skeleton", R"({"skeletons": [{"animations": []}, {"name": "b"}]})", 1, 0},
        BrokenCase{"duration is text",
                   R"({"skeletons": [{"name": "a", "animations": [{"name": "x", "duration": "long"}]}]})", 1, 1},
        BrokenCase{"negative duration",
                   R"({"skeletons": [{"name": "a", "animations": [{"name": "x", "duration": -1}]}]})", 1, 1},
        BrokenCase{"duplicate animation",
                   R"({"skeletons": [{"name": "a", "animations": [{"name": "x"}, {"name": "x"}]}]})", 1, 1},
        BrokenCase{"events not an array",
                   R"({"skeletons": [{"name": "a", "animations": [{"name": "x", "events": 3}]}]})", 1, 1},
        BrokenCase{"int out of range",
                   R"({"skeletons": [{"name": "a", "animations": [{"name": "x", "events": [
                        {"name": "e", "int": 99999999999}]}]}]})",
                   1, 1}));

TEST(AnimatorControllerParse, ReadsStatesParametersAndReportsMissingStates) {
    LogCapture log;
    // Good and bad entries are mixed in one controller, so the test shows that a bad track or
    // parameter does not take its neighbours with it.
    auto list = ParseAnimatorControllers(R"({"controllers": [{"name": "door", "defaultState": "Closed",
        "states": [{"name": "Closed", "length": 1, "loop": true},
                   {"name": "Open", "length": 0.5, "events": [{"time": 0.5, "function": "Off"},
                                                             {"time": 0, "function": "FireEvent", "int": 3}],
                    "tracks": [{"property": "active", "keys": [{"time": 0.4, "value": false}, {"time": 0, "value": true}]},
                               {"property": "colour", "keys": [{"time": 0, "value": 1}]},
                               {"property": "localScale", "keys": [{"time": 0, "value": "big"}]}]}],
        "parameters": [{"name": "activate", "type": "bool", "true": "Open", "false": "Closed"},
                       {"name": "kick", "type": "trigger", "state": "Ajar"},
                       {"name": "speed", "type": "float", "threshold": 0.5, "above": "Open"},
                       {"name": "odd", "type": "vector"}]}]})",
                                         "controllers.json");
    ASSERT_EQ(list.size(), 1u);
    const AnimatorControllerData& c = list[0];
    EXPECT_EQ(c.defaultState, "Closed");
    const AnimatorStateData* open = c.FindState("Open");
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->events.size(), 2u);
    // FireEvent at time 0 is written second in the text and comes out first, ahead of Off at 0.5.
    EXPECT_EQ(open->events[0].function, "FireEvent");
    EXPECT_EQ(open->events[0].intParameter, 3);
    ASSERT_EQ(open->tracks.size(), 1u);  // the unknown property and the keyless track are dropped
    // Keys are sorted as well: the text gives 0.4 before 0, and the first key afterwards is the
    // one at 0.
    EXPECT_EQ(open->tracks[0].keys.front().time, 0.0f);
    EXPECT_TRUE(log.Contains("colour"));
    // The parameter kick is kept although its state Ajar does not exist; that is only reported.
    // The parameter odd is dropped because its type is unknown, which leaves activate, kick and
    // speed.
    EXPECT_EQ(c.parameters.size(), 3u);
    EXPECT_EQ(c.FindParameter("speed")->type, AnimatorParameterType::Float);
    EXPECT_EQ(c.FindParameter("odd"), nullptr);
    EXPECT_TRUE(log.Contains("Ajar"));
    EXPECT_TRUE(log.Contains("vector"));
}

TEST(AnimationContent, ShippedDataReadsCleanlyWithTheGenericSet) {
    Resources::SetContentRoot(GAME_CONTENT_DIR);
    // Capturing starts before the load so that messages from reading the content are counted.
    LogCapture log;
    AnimationAssets::LoadContent();
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    const SkeletonData* generic = AnimationAssets::FindSkeleton("generic");
    ASSERT_NE(generic, nullptr);
    // These names have to exist with a length above zero. The name is streamed into each check
    // because a failure inside the loop would not otherwise say which animation it was.
    for (const char* name : {"idle", "run", "attack", "skill", "die", "hit", "appear"}) {
        const SkeletonAnimationData* a = generic->FindAnimation(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_GT(a->duration, 0.0f) << name;
    }
    // The size is asserted first, so a missing event stops the test here instead of indexing an
    // empty list.
    ASSERT_EQ(generic->FindAnimation("attack")->events.size(), 1u);
    EXPECT_EQ(generic->FindAnimation("attack")->events[0].name, "attack");
    EXPECT_EQ(generic->FindAnimation("skill")->events[0].name, "shoot");
    const AnimatorControllerData* controller = AnimationAssets::FindController("generic");
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(controller->FindParameter("activate"), nullptr);
    EXPECT_NE(controller->FindParameter("isHide"), nullptr);
}

}  // namespace
}  // namespace engine
