/*
 * Checks which events Analytics lets through and how they land on disk. Both tests pass in a clock
 * that returns a fixed time, so the written lines can be compared exactly.
 */
#include "platform/analytics/Analytics.h"

#include "platform/analytics/JsonLinesSink.h"
#include "platform/analytics/RecordingSink.h"
#include "platform/common/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace platform {
namespace {

TEST(Analytics, OnlyWellFormedEventsReachTheSink) {
    auto sink = std::make_unique<RecordingSink>();
    // Taken before the move: the analytics object then owns the sink, and this reference is good
    // only while it lives.
    RecordingSink& recorded = *sink;
    Analytics analytics(std::move(sink), [] { return std::string("2025-03-01T10:15:00.250Z"); });
    analytics.Log("play_game", "stage", "3");
    analytics.Log("reward_video", "videoID", "x");
    analytics.Log("Play");
    analytics.Log("1abc");
    analytics.Log(std::string(41, 'a'));
    analytics.Log("ok_event", "bad-name", "x");
    analytics.Log("ok_event", "p", std::string(101, 'x'));
    analytics.Log("ok_event", "p", std::string(100, 'x'));
    // The survivors are the first two events and the one with a 100-character value. A capital is
    // refused at the start of an event name but accepted inside a parameter name.
    ASSERT_EQ(recorded.Events().size(), 3u);
    EXPECT_EQ(recorded.Events()[0].name, "play_game");
    EXPECT_EQ(recorded.Events()[1].params[0].first, "videoID");
}

TEST(Analytics, EventsAppendAsJsonLinesAndRotate) {
    testing::ScratchFolder dir;
    {
        // The low limit of 300 lets a handful of events bring on a rotation.
        Analytics analytics(std::make_unique<JsonLinesSink>(dir.Path(), 300),
                            [] { return std::string("2025-03-01T10:15:00.250Z"); });
        for (int i = 0; i < 6; ++i) analytics.Log("play_game", "stage", std::to_string(i));
        // A lone 0xC3 byte is not valid UTF-8, yet the line must still parse as JSON.
        analytics.Log("odd_text", "t", "bad \xC3 utf8 \"quoted\"");
    }
    std::string current = testing::ReadAll(dir / "analytics" / "events.jsonl");
    std::string rotated = testing::ReadAll(dir / "analytics" / "events.1.jsonl");
    EXPECT_FALSE(rotated.empty());
    EXPECT_EQ(rotated.substr(0, rotated.find('\n')),
              R"({"time":"2025-03-01T10:15:00.250Z","event":"play_game","params":{"stage":"0"}})");
    // Older file first, so the lines read in the order logged: six plus the odd one make seven,
    // none lost.
    std::istringstream lines(rotated + current);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
        ++count;
    }
    EXPECT_EQ(count, 7);
}

}  // namespace
}  // namespace platform
