#pragma once
// The time from a Daytime server, for checks that must not trust the device clock. Plain text
// and unauthenticated: it guards against a wrong clock, not against an attacker on the path.
#include "engine/text/DateTime.h"
#include "engine/text/WallClock.h"
#include "platform/app/PlatformSettings.h"
#include "platform/net/TcpClient.h"
#include "platform/task/Task.h"

#include <chrono>
#include <string>

namespace platform {

struct TimeReading {
    bool ok = false;
    // The server's moment when ok; otherwise the device's UTC now, for a caller's fallback.
    engine::DateTime utc;
    std::string reason;
};

class NetworkTime {
public:
    // time.host (empty: never asks), time.port (13), time.deadline_ms (3000, at most 10000).
    NetworkTime(const PlatformSettings& settings, TcpClient& tcp, MainThreadQueue& queue, engine::WallClock& clock);

    // Always completes (never faults) through the pump.
    Task<TimeReading> Fetch();
    // Asks and waits at most `deadline` (and never past time.deadline_ms) on the calling thread.
    TimeReading QueryBlocking(std::chrono::milliseconds deadline = std::chrono::seconds{3});

private:
    TcpRequest Request() const;

    std::string host_;
    int port_;
    std::chrono::milliseconds deadline_;
    TcpClient& tcp_;
    MainThreadQueue& queue_;
    engine::WallClock& clock_;
};

}  // namespace platform
