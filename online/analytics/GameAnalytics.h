#pragma once
// What the player does, reported as named events with one text parameter each; numbers go as
// plain decimal digits. Nothing comes back and nothing is stored here: the platform's sink keeps
// the record. Before start-up binds the sink (and in tests that bind none) events are dropped
// with a debug line.
#include <string_view>

namespace platform {
class Analytics;
}

class GameAnalytics {
public:
    // The analytics client must outlive the binding.
    static void Bind(platform::Analytics& analytics);
    static void Unbind();

    static void LogEventWatchVideo(std::string_view videoID);
    static void LogEventPlayGame(int stage);
    static void LogEventPlayGameWithMinute(int stage, int minute);
    static void LogEventWinGame(int stage);
    static void LogEventDefeatGame(int stage, int minute);
    static void LogEventClickButton(std::string_view buttonName);

private:
    static void Send(std::string_view event, std::string_view param, std::string_view value);
};
