/*
 * Checks what the GameAnalytics calls hand to the analytics client: one event with one text
 * parameter. The fixture binds a client whose sink keeps events in memory, so a test makes a call
 * and reads the record back. Numbers travel as text. The calls that take a stage and a minute put
 * the stage into the event's name and the minute into the parameter.
 */
#include "online/analytics/GameAnalytics.h"

#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingSink.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

class GameAnalyticsTest : public ::testing::Test {
protected:
    GameAnalyticsTest() {
        auto recording = std::make_unique<platform::RecordingSink>();
        // The plain pointer is taken before ownership moves into the client, and stays good for as
        // long as the client lives.
        sink = recording.get();
        analytics = std::make_unique<platform::Analytics>(std::move(recording), [] { return std::string("t"); });
        GameAnalytics::Bind(*analytics);
    }
    // Unbinds while the client still exists, since members are destroyed after this body.
    ~GameAnalyticsTest() override { GameAnalytics::Unbind(); }

    platform::RecordingSink* sink = nullptr;
    std::unique_ptr<platform::Analytics> analytics;
};

TEST_F(GameAnalyticsTest, EachOperationSendsOneEventWithItsOneTextParameter) {
    struct Case {
        std::function<void()> send;
        std::string event;
        std::string param;
        std::string value;
    };
    const Case cases[] = {
        {[] { GameAnalytics::LogEventWatchVideo("reborn_hero"); }, "watch_video_reward", "videoID", "reborn_hero"},
        {[] { GameAnalytics::LogEventWatchVideo(""); }, "watch_video_reward", "videoID", ""},
        {[] { GameAnalytics::LogEventPlayGame(3); }, "play_game", "stage", "3"},
        {[] { GameAnalytics::LogEventPlayGameWithMinute(1, 2); }, "play_game_stage_1", "minute", "2"},
        {[] { GameAnalytics::LogEventPlayGameWithMinute(12, 1); }, "play_game_stage_12", "minute", "1"},
        {[] { GameAnalytics::LogEventWinGame(7); }, "win_game", "stage", "7"},
        {[] { GameAnalytics::LogEventDefeatGame(3, 1); }, "lose_game_stage_3", "minute", "1"},
        {[] { GameAnalytics::LogEventDefeatGame(12, 10); }, "lose_game_stage_12", "minute", "10"},
        {[] { GameAnalytics::LogEventClickButton("shop"); }, "click_on_button", "button", "shop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event + " " + c.value);
        // Clearing first makes the count of one belong to this row alone.
        sink->Clear();
        c.send();
        ASSERT_EQ(sink->Events().size(), 1u);
        const platform::AnalyticsEvent& e = sink->Events()[0];
        EXPECT_EQ(e.name, c.event);
        ASSERT_EQ(e.params.size(), 1u);
        EXPECT_EQ(e.params[0].first, c.param);
        EXPECT_EQ(e.params[0].second, c.value);
    }
}

TEST_F(GameAnalyticsTest, WithoutAClientNothingIsSentAndNothingBreaks) {
    GameAnalytics::Unbind();
    GameAnalytics::LogEventPlayGame(1);
    // The same client is bound again, so its sink would also show an event that had been held back
    // and sent late.
    GameAnalytics::Bind(*analytics);
    EXPECT_TRUE(sink->Events().empty());
}

}  // namespace
