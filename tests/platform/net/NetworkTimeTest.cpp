/*
 * Checks how a daytime answer becomes a UTC moment, and what callers get when it does not. The
 * parser is tested alone with fixed texts and a fixed build date. NetworkTime is then run against
 * a scripted loopback server, with the fixture's queue and TCP client pumped by hand. A failure
 * does not fail the task: it completes with ok false, a reason, and the device clock's time.
 */
#include "platform/net/NetworkTime.h"

#include "platform/app/BuildInfo.h"
#include "platform/net/DaytimeParser.h"
#include "platform/net/LoopbackServer.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <thread>

namespace platform {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using testing::LoopbackServer;

// Puts a date and time into an otherwise fixed answer line, so the cases differ only in the part
// under test.
std::string Answer(const std::string& moment) { return "\n60735 " + moment + " 00 0 0  50.0 UTC(NIST) * \r\n"; }

TEST(DaytimeParser, ReadsOnlyARealMomentNearTheBuild) {
    const DateTime build(2025, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    struct Case {
        std::string answer;
        bool ok;
        DateTime expected;
    };
    // A leap second, 23:59:60, is read as 23:59:59. 29 February passes in 2028 but not in 2025.
    // The build date bounds the answer: a moment one second short of a day before it passes, one
    // 36 hours before it fails, and so does the year 99. "25-3-01" has a trailing space to keep
    // the usual length, so the misplaced fields must be noticed, not just a short text.
    const Case cases[] = {
        {Answer("25-03-01 10:15:00"), true, DateTime(2025, 3, 1, 10, 15, 0, DateTimeKind::Utc)},
        {Answer("25-06-30 23:59:60"), true, DateTime(2025, 6, 30, 23, 59, 59, DateTimeKind::Utc)},
        {Answer("28-02-29 12:00:00"), true, DateTime(2028, 2, 29, 12, 0, 0, DateTimeKind::Utc)},
        {Answer("24-12-31 00:00:01"), true, DateTime(2024, 12, 31, 0, 0, 1, DateTimeKind::Utc)},
        {Answer("25-02-29 12:00:00"), false, {}},
        {Answer("00-00-00 00:00:00"), false, {}},
        {Answer("25-13-01 00:00:00"), false, {}},
        {Answer("25-03-01 24:00:00"), false, {}},
        {Answer("25-03-01 10:60:00"), false, {}},
        {Answer("24-12-30 12:00:00"), false, {}},
        {Answer("99-01-01 00:00:00"), false, {}},
        {Answer("25-3-01 10:15:00 "), false, {}},
        {Answer("25-03-01 10:15:0\x01"), false, {}},
        {"\n60735 25-03-01", false, {}},
        {"HTTP/1.1 400 Bad Request\r\n\r\n<html>no</html>", false, {}},
        {Answer("25-03-01 10:15:00") + std::string(300, ' '), false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        auto parsed = DaytimeParser::Parse(c.answer, build);
        EXPECT_EQ(parsed.ok, c.ok) << parsed.reason;
        if (c.ok) {
            EXPECT_EQ(parsed.utc, c.expected);
            // The kind is checked by itself, so the test does not rely on equality comparing it.
            EXPECT_EQ(parsed.utc.Kind(), DateTimeKind::Utc);
        } else {
            EXPECT_FALSE(parsed.reason.empty());
        }
    }
}

class NetworkTimeTest : public ::testing::Test {
protected:
    // A failure case may use a short deadline, since meeting it only fails sooner; a good answer
    // gets the longest one, which a loaded machine can't miss.
    TimeReading Ask(const std::string& host, int port, int deadlineMs = 10000) {
        // The settings and the NetworkTime are local, so they must outlive the pump loop below;
        // the task is finished or given up before they go.
        PlatformSettings settings;
        settings.Override("time.host", host);
        settings.Override("time.port", std::to_string(port));
        settings.Override("time.deadline_ms", std::to_string(deadlineMs));
        NetworkTime time(settings, tcp, queue, clock);
        Task<TimeReading> task = time.Fetch();
        EXPECT_FALSE(task.Done()) << "answers land in a later pump, never inside the call";
        // The pump marks the task failed at the deadline, so this cap is never the one that ends it.
        const auto cap = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs) + std::chrono::seconds(30);
        // Each turn delivers what has arrived and then ends whatever is overdue. Without the
        // second call a silent server would hold the loop until the cap.
        while (!task.Done() && std::chrono::steady_clock::now() < cap) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            queue.Drain();
            tcp.CheckDeadlines();
        }
        // Holds for failures as well, since those are reported inside the reading.
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.Result() : TimeReading{};
    }

    // Declared before the TCP client, which is built on it and is therefore destroyed first.
    MainThreadQueue queue;
    TcpClient tcp{queue};
    engine::FakeWallClock clock;
};

TEST_F(NetworkTimeTest, AGoodAnswerGivesTheServersMoment) {
    // The moment is derived from the build date, so it stays inside the accepted window for later
    // builds. 3723 seconds are 1 hour, 2 minutes and 3 seconds, which shifts the three time fields
    // by different amounts and would expose a swap.
    DateTime moment = BuildInfo::Date().AddDays(10).AddSeconds(3723);
    std::string text = fmt::format("{:02}-{:02}-{:02} {:02}:{:02}:{:02}", moment.Year() % 100, moment.Month(),
                                   moment.Day(), moment.Hour(), moment.Minute(), moment.Second());
    LoopbackServer server(LoopbackServer::Says(Answer(text)));
    TimeReading reading = Ask("127.0.0.1", server.Port());
    EXPECT_TRUE(reading.ok) << reading.reason;
    EXPECT_EQ(reading.utc, moment);
}

TEST_F(NetworkTimeTest, AnyFailureFallsBackToTheDeviceClock) {
    struct Case {
        const char* name;
        LoopbackServer::Serve serve;
    };
    // The "300 bytes" case begins with a well-formed answer, so it is the excess length that has
    // to be refused. An empty Says closes the connection without sending a byte.
    const Case cases[] = {
        {"malformed", LoopbackServer::Says("this is not the time\r\n")},
        {"closes without data", LoopbackServer::Says("")},
        {"300 bytes", LoopbackServer::Says(Answer("25-03-01 10:15:00") + std::string(300, ' '))},
        {"accepts and never answers", LoopbackServer::Silent()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case; leaving the scope sets its stop flag, which releases the
        // silent one.
        LoopbackServer server(c.serve);
        TimeReading reading = Ask("127.0.0.1", server.Port(), 300);
        EXPECT_FALSE(reading.ok);
        // Exact equality works because the fake clock gives the same time here as it gave during
        // the fetch.
        EXPECT_EQ(reading.utc, clock.UtcNow());
        EXPECT_FALSE(reading.reason.empty());
    }
}

TEST_F(NetworkTimeTest, NoServerConfiguredAsksNobody) {
    // With an empty host the port does not matter. Ask still expects the task to be unfinished
    // when Fetch returns, so even this answer comes in a later pump.
    TimeReading reading = Ask("", 13);
    EXPECT_FALSE(reading.ok);
    EXPECT_EQ(reading.utc, clock.UtcNow());
}

TEST_F(NetworkTimeTest, TheBlockingQueryIsBoundedToo) {
    LoopbackServer server(LoopbackServer::Silent());
    PlatformSettings settings;
    settings.Override("time.host", "127.0.0.1");
    settings.Override("time.port", std::to_string(server.Port()));
    NetworkTime time(settings, tcp, queue, clock);
    // Nothing drains the queue here, so the call must finish on its own. Its limit is the
    // argument, since no deadline is set above.
    TimeReading reading = time.QueryBlocking(std::chrono::milliseconds(200));
    EXPECT_FALSE(reading.ok);
    EXPECT_EQ(reading.utc, clock.UtcNow());
}

}  // namespace
}  // namespace platform
