/*
 * Checks that the online time is read from a server's one-line reply and falls back to the device
 * clock when that fails. A loopback server plays each reply on a local port. The fake clock stands
 * at a fixed moment in 2026 while the good reply says 2025, so the result shows its source.
 * UTCValue and GetUTCTime are tested side by side because they differ on failure: the first gives
 * the clock, the second makes no callback.
 */
#include "core/time/TimeOnline.h"

#include "engine/text/WallClock.h"
#include "platform/app/PlatformSettings.h"
#include "platform/net/LoopbackServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using platform::testing::LoopbackServer;

class TimeOnlineTest : public ::testing::Test {
protected:
    TimeOnlineTest() : clock(DateTime(2026, 7, 1, 9, 30, 0, DateTimeKind::Utc)) { engine::WallClock::SetCurrent(&clock); }
    // This body runs before the clock member is destroyed, so the global pointer is dropped while
    // it is still valid.
    ~TimeOnlineTest() override {
        engine::WallClock::SetCurrent(nullptr);
        TimeOnline::Configure(platform::PlatformSettings{});
    }

    void UseServer(const std::string& host, int port) {
        platform::PlatformSettings settings;
        settings.Override("time.host", host);
        settings.Override("time.port", std::to_string(port));
        // Short, so the silent server costs the test little; the game's own bound is three seconds.
        settings.Override("time.deadline_ms", "300");
        TimeOnline::Configure(settings);
    }

    engine::FakeWallClock clock;
};

TEST_F(TimeOnlineTest, TheServersMomentIsReadAsUtc) {
    // The second and third fields are read as year-month-day and time, with year 25 taken as 2025.
    LoopbackServer server(LoopbackServer::Says("\n60000 25-01-02 03:04:05 00 0 0  50.0 UTC(NIST) * \r\n"));
    UseServer("127.0.0.1", server.Port());
    const DateTime value = TimeOnline::UTCValue();
    EXPECT_EQ(value, DateTime(2025, 1, 2, 3, 4, 5, DateTimeKind::Utc));
    EXPECT_EQ(value.Kind(), DateTimeKind::Utc);

    std::optional<DateTime> called;
    TimeOnline::GetUTCTime([&](DateTime utc) { called = utc; });
    EXPECT_EQ(called, DateTime(2025, 1, 2, 3, 4, 5, DateTimeKind::Utc));
}

TEST_F(TimeOnlineTest, EveryFailureGivesTheDeviceClockInUtcAndNoCallback) {
    // The probe takes a port and gives it back at the end of the block, which leaves a number with
    // no listener for the refused case.
    int freePort = 0;
    {
        LoopbackServer probe(LoopbackServer::Says(""));
        freePort = probe.Port();
    }
    struct Case {
        const char* name;
        std::optional<LoopbackServer::Serve> serve;
    };
    const Case cases[] = {
        {"refused", std::nullopt},
        {"malformed", LoopbackServer::Says("\n60000 25-13-02 03:04:05 garbage\r\n")},
        {"too short", LoopbackServer::Says("\n60000 25-01-02")},
        {"closes without a word", LoopbackServer::Says("")},
        {"silent", LoopbackServer::Silent()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<LoopbackServer> server;
        if (c.serve) server.emplace(*c.serve);
        UseServer("127.0.0.1", server ? server->Port() : freePort);
        bool called = false;
        TimeOnline::GetUTCTime([&](DateTime) { called = true; });
        EXPECT_FALSE(called);
        const DateTime value = TimeOnline::UTCValue();
        // The fake clock stands still, so exact equality holds even after the silent server has
        // used up its deadline.
        EXPECT_EQ(value, clock.UtcNow());
        EXPECT_EQ(value.Kind(), DateTimeKind::Utc);
    }
}

TEST_F(TimeOnlineTest, WithoutAServerNobodyIsAsked) {
    LoopbackServer server(LoopbackServer::Says("\n60000 25-01-02 03:04:05\r\n"));
    // The port works, so the empty host alone must stop the connection.
    UseServer("", server.Port());
    EXPECT_EQ(TimeOnline::UTCValue(), clock.UtcNow());
    EXPECT_EQ(server.Accepted(), 0);
}

}  // namespace
