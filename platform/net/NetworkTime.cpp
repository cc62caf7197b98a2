/*
 * Asks a time server over TCP for the current UTC time, and turns a failed exchange or an
 * unreadable answer into a reading that holds the device clock and the reason. Fetch and
 * QueryBlocking build the same request and pass the reply through Interpret, so both judge an
 * answer alike. With no host configured, neither touches the network.
 */
#include "platform/net/NetworkTime.h"

#include "engine/log/Log.h"
#include "platform/app/BuildInfo.h"
#include "platform/net/DaytimeParser.h"

#include <algorithm>

namespace platform {

NetworkTime::NetworkTime(const PlatformSettings& settings, TcpClient& tcp, MainThreadQueue& queue,
                         engine::WallClock& clock)
    : host_(settings.String("time.host")),
      port_(static_cast<int>(settings.Int("time.port", 13, 1, 65535))),
      deadline_(settings.Int("time.deadline_ms", 3000, 1, 10000)),
      tcp_(tcp),
      queue_(queue),
      clock_(clock) {}

TcpRequest NetworkTime::Request() const {
    return TcpRequest{.host = host_,
                      .port = port_,
                      .send = {},
                      .connectTimeout = deadline_,
                      .readTimeout = deadline_,
                      .deadline = deadline_,
                      // One byte past the cap is enough to know the answer is too long.
                      .maxBytes = DaytimeParser::kMaxBytes};
}

namespace {

// The once-key includes the reason, so a new kind of failure still gets its own warning.
TimeReading Fallback(engine::WallClock& clock, std::string reason) {
    engine::LogWarningOnce("network-time:" + reason, "platform.time: network time unavailable ({}); using the device "
                           "clock", reason);
    return TimeReading{false, clock.UtcNow(), std::move(reason)};
}

TimeReading Interpret(const TcpReply& reply, engine::WallClock& clock) {
    if (reply.status != TcpStatus::Ok) return Fallback(clock, std::string(ToText(reply.status)) + ": " + reply.detail);
    DaytimeParse parsed = DaytimeParser::Parse(reply.bytes, BuildInfo::Date());
    if (!parsed.ok) return Fallback(clock, parsed.reason);
    return TimeReading{true, parsed.utc, {}};
}

}  // namespace

Task<TimeReading> NetworkTime::Fetch() {
    TaskSource<TimeReading> source;
    Task<TimeReading> task = source.GetTask();
    if (host_.empty()) {
        TimeReading reading{false, clock_.UtcNow(), "no time server configured"};
        // Posted rather than completed here, so the caller holds the task before it completes,
        // just as with a real exchange.
        queue_.Post([source, reading]() mutable { source.Complete(reading); });
        return task;
    }
    // The answer may outlive this object; it needs only the clock, which outlives both.
    tcp_.Start(Request(), [clock = &clock_, source](TcpReply reply) mutable { source.Complete(Interpret(reply, *clock)); });
    return task;
}

TimeReading NetworkTime::QueryBlocking(std::chrono::milliseconds deadline) {
    if (host_.empty()) return TimeReading{false, clock_.UtcNow(), "no time server configured"};
    TcpRequest request = Request();
    // A caller can shorten the configured limit but not extend it: with 3000 configured, 500 gives
    // 500 and 10000 gives 3000. The 100 ms added to the wait below lets the exchange report its
    // own, more precise failure first.
    auto bound = std::min(deadline, deadline_);
    request.connectTimeout = request.readTimeout = request.deadline = bound;
    return Interpret(TcpClient::ExchangeBlocking(request, bound + std::chrono::milliseconds(100)), clock_);
}

}  // namespace platform
