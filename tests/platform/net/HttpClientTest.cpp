/*
 * Drives HttpClient against servers on the loopback address and checks answers, failures,
 * cancelling and logging. A request returns an id at once, and its callback runs later, while the
 * test pumps Drain. The fixture owns the client and a FakeServer whose paths each provoke one
 * behaviour; raw sockets stand in where a peer must stay silent or be absent. Run sends one GET
 * and pumps until it is answered, while tests that need two requests or a POST call DrainUntil
 * themselves.
 */
#include "platform/net/HttpClient.h"

#include "engine/log/Log.h"
#include "platform/common/ClosedPort.h"
#include "platform/net/Httplib.h"
#include "platform/net/LoopbackServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

// A small cpp-httplib server on an ephemeral loopback port, with the behaviours the client must
// survive.
class FakeServer {
public:
    // All routes are registered before the listening thread starts, so no request can meet a
    // half-filled table.
    FakeServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(200000, 'h'), "text/plain");
        });
        // The length is sent ahead of this body, so a client can refuse it from the header alone.
        server_.Get("/big-declared", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'b'), "text/plain");
        });
        // A chunked answer declares no length, so the cap can only be applied by counting what
        // arrives. The offset is the number of bytes written before the call, so the last call has
        // offset 21000 and the body ends at 22000 bytes.
        server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                std::string chunk(1000, 'c');
                sink.write(chunk.data(), chunk.size());
                if (offset > 20000) sink.done();
                return true;
            });
        });
        // A byte every 50 ms keeps each single read short, so a read timeout of a second never
        // fires and only the overall deadline can end the request. Left alone, it runs for 42
        // bytes, about two seconds.
        server_.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](std::size_t offset, httplib::DataSink& sink) {
                std::this_thread::sleep_for(50ms);
                sink.write("t", 1);
                if (offset > 40 || stopping_) sink.done();
                return true;
            });
        });
        // Stays quiet for about a second, well past the 400 ms deadline used with it. Waiting in
        // steps of 10 ms lets the destructor cut it short.
        server_.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 100 && !stopping_; ++i) std::this_thread::sleep_for(10ms);
            res.set_content("late", "text/plain");
        });
        server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/small"); });
        server_.Get("/small", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, req.get_header_value("Content-Type"));
        });
        // Binding happens here, before the thread exists, so the port is known to Url as soon as
        // the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The constructor then waits until the server runs, so the first request of a test cannot
        // come too early.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~FakeServer() {
        // The flag goes first so that handlers still sleeping or trickling leave their loops;
        // otherwise the join below would have to wait for them to finish.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Port() const { return port_; }

private:
    httplib::Server server_;
    int port_ = 0;
    // Written by the test's thread and read by the server's handler threads, hence atomic.
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() : http(settings) {}

    // Runs frames until `done` holds, calling `eachFrame` first in every frame. The cap is far
    // past every deadline the cases set, so only a request that never answers reaches it.
    template <typename Done>
    bool DrainUntil(Done done, const std::function<void()>& eachFrame = {}) {
        const auto cap = std::chrono::steady_clock::now() + 60s;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= cap) return false;
            if (eachFrame) eachFrame();
            std::this_thread::sleep_for(2ms);
            // Finished requests reach their callbacks through this call, so a loop without it
            // would wait until the cap.
            http.Drain();
        }
        return true;
    }

    // Pumps until the answer arrives, sampling the progress every frame.
    std::optional<HttpResult> Run(HttpRequest request, std::vector<HttpProgress>* progress = nullptr) {
        // Stays empty if the cap is reached, so callers assert that there is a result before they
        // look inside.
        std::optional<HttpResult> result;
        RequestId id = http.Get(std::move(request), [&](HttpResult r) { result = std::move(r); });
        EXPECT_FALSE(result) << "never answered inside the call";
        DrainUntil([&] { return result.has_value(); }, [&] {
            if (progress) progress->push_back(http.ProgressOf(id));
        });
        return result;
    }

    // Declared before the client, which is constructed from it. Members are destroyed in reverse,
    // so the server stops first and the settings outlast the client.
    PlatformSettings settings;
    HttpClient http;
    FakeServer server;
};

TEST_F(HttpClientTest, ABodyArrivesWithProgressThatNeverGoesBack) {
    std::vector<HttpProgress> progress;
    auto result = Run({.url = server.Url("/hello")}, &progress);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, HttpStatus::Ok) << result->detail;
    EXPECT_EQ(result->code, 200);
    EXPECT_EQ(result->body.size(), 200000u);
    // Starts at the second sample, since each is compared with the one before; with fewer than two
    // samples there is nothing to compare.
    for (std::size_t i = 1; i < progress.size(); ++i) {
        if (progress[i].received == 0 && progress[i].total == -1) continue;  // delivered: the id is forgotten
        EXPECT_GE(progress[i].received, progress[i - 1].received);
    }
}

TEST_F(HttpClientTest, FailuresAreNamedAndBounded) {
    // This peer takes the TCP connection but never speaks HTTP, unlike /hang, which reads the
    // request and answers late.
    testing::LoopbackServer silent(testing::LoopbackServer::Silent());
    testing::ClosedPort closed;
    // Both the read timeout and the deadline are far shorter than the silence they meet, and
    // either one counts as Timeout.
    const HttpTimeouts quick{.connect = 500ms, .read = 200ms, .deadline = 400ms};
    struct Case {
        const char* name;
        HttpRequest request;
        HttpStatus expected;
    };
    // Refused covers addresses the client will not use: plain http outside loopback, a foreign
    // scheme, and port 99999, which is above 65535. Going over the cap has its own status, whether
    // the length was declared or counted. Endless redirects end as Network, so the client must
    // stop following them by itself.
    const Case cases[] = {
        {"plain http to a non-loopback host", {.url = "http://example.com/x"}, HttpStatus::Refused},
        {"another scheme", {.url = "ftp://127.0.0.1/x"}, HttpStatus::Refused},
        {"not an address", {.url = "http://127.0.0.1:99999/"}, HttpStatus::Refused},
        {"declared length over the cap", {.url = server.Url("/big-declared"), .maxBytes = 1000}, HttpStatus::TooLarge},
        {"chunked body over the cap", {.url = server.Url("/big-chunked"), .maxBytes = 4000}, HttpStatus::TooLarge},
        {"a trickle past the deadline",
         {.url = server.Url("/trickle"), .timeouts = HttpTimeouts{.connect = 500ms, .read = 1000ms, .deadline = 300ms}},
         HttpStatus::Timeout},
        {"a server that hangs", {.url = server.Url("/hang"), .timeouts = quick}, HttpStatus::Timeout},
        {"a peer that accepts and never answers", {.url = "http://127.0.0.1:" + std::to_string(silent.Port()) + "/",
                                                   .timeouts = quick},
         HttpStatus::Timeout},
        {"nothing listening", {.url = "http://127.0.0.1:" + std::to_string(closed.Port()) + "/"}, HttpStatus::Network},
        {"TLS to a plain port", {.url = "https://127.0.0.1:" + std::to_string(server.Port()) + "/small"},
         HttpStatus::TlsFailed},
        {"endless redirects", {.url = server.Url("/loop")}, HttpStatus::Network},
    };
    // All cases share one client, so a failed request must also leave it able to serve the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = Run(c.request);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.expected) << ToText(result->status) << ": " << result->detail;
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedAndPostsCarryTheirBody) {
    auto moved = Run({.url = server.Url("/moved")});
    ASSERT_TRUE(moved);
    // The body comes from /small, which shows that the redirect was followed and not handed to the
    // caller.
    EXPECT_EQ(moved->body, "ok");

    std::optional<HttpResult> echo;
    http.Post({.url = server.Url("/echo")}, "{\"a\":1}", "application/json", [&](HttpResult r) { echo = std::move(r); });
    ASSERT_TRUE(DrainUntil([&] { return echo.has_value(); }));
    EXPECT_EQ(echo->body, "{\"a\":1}");
}

TEST_F(HttpClientTest, ACancelledRequestNeverCallsBack) {
    bool called = false;
    // This answer takes about two seconds to complete, so the request is still under way when it
    // is cancelled.
    RequestId id = http.Get({.url = server.Url("/trickle")}, [&](HttpResult) { called = true; });
    std::optional<HttpResult> after;
    http.Cancel(id);
    // A later request on the same client still gets its answer.
    http.Get({.url = server.Url("/small")}, [&](HttpResult r) { after = std::move(r); });
    ASSERT_TRUE(DrainUntil([&] { return after.has_value(); }));
    EXPECT_EQ(after->body, "ok");
    // Checked after the later answer was drained, so a callback delivered for the cancelled
    // request by then would have set the flag.
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(HttpClientTest, CredentialsNeverReachTheLog) {
    testing::ClosedPort closed;
    engine::LogCapture log;
    // The token travels both in the query and in a header, and the closed port makes the request
    // fail, which is when the client logs a warning.
    auto result = Run({.url = "http://127.0.0.1:" + std::to_string(closed.Port()) + "/db.json?auth=TOKEN-123&x=1",
                       .headers = {{"Authorization", "Bearer TOKEN-123"}}});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, HttpStatus::Network);
    // Proves that something was logged; without it, an empty log would satisfy the next check.
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_FALSE(log.Contains("TOKEN-123"));
    // The detail is handed to callers, who may show or log it, so it must be free of the token
    // too.
    EXPECT_EQ(result->detail.find("TOKEN-123"), std::string::npos);
}

}  // namespace
}  // namespace platform
