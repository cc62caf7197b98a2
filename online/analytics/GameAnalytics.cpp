/*
 * Turns game events into a name, one parameter and a text value, and passes them through Send to
 * the bound client.
 */
#include "online/analytics/GameAnalytics.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "platform/analytics/Analytics.h"

namespace {
// Not owned; null while nothing is bound, which Send tests on each event.
platform::Analytics* bound = nullptr;
}

void GameAnalytics::Bind(platform::Analytics& analytics) { bound = &analytics; }

void GameAnalytics::Unbind() { bound = nullptr; }

void GameAnalytics::Send(std::string_view event, std::string_view param, std::string_view value) {
    if (!bound) {
        engine::LogDebug("analytics: no client; {} not sent", event);
        return;
    }
    bound->Log(event, param, value);
}

void GameAnalytics::LogEventWatchVideo(std::string_view videoID) { Send("watch_video_reward", "videoID", videoID); }

void GameAnalytics::LogEventPlayGame(int stage) { Send("play_game", "stage", fmt::format("{}", stage)); }

void GameAnalytics::LogEventPlayGameWithMinute(int stage, int minute) {
    // The stage goes into the event name because only one parameter is sent: stage 3 at minute 7
    // becomes "play_game_stage_3" with minute "7".
    Send(fmt::format("play_game_stage_{}", stage), "minute", fmt::format("{}", minute));
}

void GameAnalytics::LogEventWinGame(int stage) { Send("win_game", "stage", fmt::format("{}", stage)); }

void GameAnalytics::LogEventDefeatGame(int stage, int minute) {
    // Named the same way: stage 3 lost at minute 7 is "lose_game_stage_3" with minute "7".
    Send(fmt::format("lose_game_stage_{}", stage), "minute", fmt::format("{}", minute));
}

void GameAnalytics::LogEventClickButton(std::string_view buttonName) { Send("click_on_button", "button", buttonName); }
