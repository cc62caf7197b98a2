/*
 * Configure must run before a server can be asked, since the host starts empty. UTCValue takes the
 * device clock, then lets GetUTCTime overwrite it through the callback. GetUTCTime makes one
 * blocking exchange and hands the bytes to ParseAnswer. Whatever fails on the way, the callback is
 * skipped and the device's value stands.
 */
#include "core/time/TimeOnline.h"

#include "engine/log/Log.h"
#include "engine/text/WallClock.h"
#include "platform/app/PlatformSettings.h"
#include "platform/net/DaytimeParser.h"
#include "platform/net/TcpClient.h"

#include <algorithm>

void TimeOnline::Configure(const platform::PlatformSettings& settings) {
    host = settings.String("time.host");
    port = static_cast<int>(settings.Int("time.port", 13, 1, 65535));
    // The outer min holds the wait to kMaxWait, whatever the settings return.
    wait = std::min(kMaxWait, std::chrono::milliseconds(settings.Int("time.deadline_ms", kMaxWait.count(), 1,
                                                                      kMaxWait.count())));
}

std::optional<engine::DateTime> TimeOnline::ParseAnswer(std::string_view answer) {
    // Seventeen characters from index 7 end at index 23, so 24 is the shortest answer that holds
    // them all. The check also keeps substr from throwing on an answer shorter than 7.
    if (answer.size() < 24) return std::nullopt;
    return engine::DateTime::TryParseExact(answer.substr(7, 17), "yy-MM-dd HH:mm:ss", engine::DateTimeKind::Utc);
}

void TimeOnline::GetUTCTime(const std::function<void(engine::DateTime utc)>& callback) {
    if (host.empty()) return;
    const platform::TcpRequest request{.host = host,
                                       .port = port,
                                       .send = {},
                                       .connectTimeout = wait,
                                       .readTimeout = wait,
                                       .deadline = wait,
                                       .maxBytes = platform::DaytimeParser::kMaxBytes};
    const platform::TcpReply reply = platform::TcpClient::ExchangeBlocking(request, wait);
    if (reply.status != platform::TcpStatus::Ok) {
        // The status is part of the key, so one kind of failure does not silence the warning for
        // another.
        engine::LogWarningOnce(std::string("network-time:") + platform::ToText(reply.status), "time: no network time ({}: {}); the device clock is used",
                               platform::ToText(reply.status), reply.detail);
        return;
    }
    // A reply that succeeds without bytes ends here with no warning, unlike one that cannot be
    // parsed.
    if (reply.bytes.empty()) return;
    std::optional<engine::DateTime> moment = ParseAnswer(reply.bytes);
    if (!moment) {
        engine::LogWarningOnce("network-time-answer", "time: the time server's answer holds no moment; the "
                               "device clock is used");
        return;
    }
    callback(*moment);
}

engine::DateTime TimeOnline::UTCValue() {
    engine::DateTime value = engine::WallClock::Current().UtcNow();
    // Capturing by reference works because the callback runs inside this call or not at all; an
    // asynchronous GetUTCTime would write to a dead local.
    GetUTCTime([&](engine::DateTime utc) { value = utc; });
    return value;
}
