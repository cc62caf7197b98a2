#pragma once
// The time from a Daytime server (TCP, port 13 by default), for checks that should not trust the
// device clock. The read blocks the calling frame, so it is bounded: connecting and reading take
// at most three seconds together, after which the device clock answers.
//
// The server comes from the settings "time.host" and "time.port"; an empty host asks nobody.
// Plain and unauthenticated: it corrects a wrong clock, it does not stop an attacker on the path.
#include "engine/text/DateTime.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class PlatformSettings;
}

class TimeOnline {
public:
    static constexpr std::chrono::milliseconds kMaxWait{3000};

    // Start-up: "time.host", "time.port" and "time.deadline_ms" (never above kMaxWait).
    static void Configure(const platform::PlatformSettings& settings);

    // Asks the server and, when it answers with a moment, calls back with it (UTC). No callback
    // when there is no server, no answer within the bound, or an answer without a moment.
    static void GetUTCTime(const std::function<void(engine::DateTime utc)>& callback);
    // The server's moment, else the device clock's; UTC either way.
    static engine::DateTime UTCValue();

    // Characters 7 to 23 of the answer as "yy-MM-dd HH:mm:ss", read as UTC.
    static std::optional<engine::DateTime> ParseAnswer(std::string_view answer);

private:
    static inline std::string host;
    static inline int port = 13;
    static inline std::chrono::milliseconds wait = kMaxWait;
};
