#pragma once
// Helpers shared by the database tests: a frame loop that drives the pump the way the game does,
// a temporary folder per test, and a client for the emulator's test hooks.
#include "DbServerProcess.h"

#include "platform/db/DbClient.h"
#include "platform/db/ValueJson.h"
#include "platform/net/Httplib.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <iostream>
#include <string>
#include <thread>
#include <unistd.h>

namespace platform::db::testing {

inline constexpr int kFrameCap = 30000;  // about half a minute at a 1 ms frame: a hang, not a slow run

// Runs frames (pump every client, then test) until `done` holds or the cap is reached.
template <typename Done>
bool PumpUntil(std::initializer_list<DbClient*> clients, Done done, int maxFrames = kFrameCap) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        for (auto* c : clients) c->Pump();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

template <typename Result>
Result Await(DbClient& client, Task<Result> task) {
    const bool done = PumpUntil({&client}, [&] { return task.Done(); });
    EXPECT_TRUE(done) << "request never answered";
    if (task.IsCompleted()) return task.Result();
    Result failed;
    failed.status = DbStatus::Unavailable;
    failed.detail = "test: task not completed";
    return failed;
}

class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("dbtest-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // A failed test keeps its folder: the evidence stays next to what it expected.
        if (::testing::Test::HasFailure()) {
            std::cerr << "test evidence kept in " << path_ << "\n";
        } else {
            std::error_code ec;
            std::filesystem::remove_all(path_, ec);
        }
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Where a suite's server writes its stderr; DropIfPassed removes it unless a case failed.
struct SuiteLog {
    explicit SuiteLog(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".log")) {}
    void DropIfPassed() const {
        const auto* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
        std::error_code ec;
        if (!suite || suite->failed_test_count() == 0) std::filesystem::remove(path, ec);
        else std::cerr << "dbserver output kept in " << path << "\n";
    }
    std::filesystem::path path;
};

// One dbserver with the test hooks for a whole suite: Start in SetUpTestSuite, Stop in
// TearDownTestSuite.
class SuiteServer {
public:
    explicit SuiteServer(const std::string& name) : log_(name) {}
    void Start() {
        process_ = std::make_unique<DbServerProcess>();
        std::string error;
        if (!process_->Start({"--test-hooks"}, log_.path, error)) ADD_FAILURE() << error;
    }
    void Stop() {
        process_.reset();
        log_.DropIfPassed();
    }
    bool Running() const { return process_ && process_->Running(); }
    int Port() const { return process_->Port(); }
    std::string Url() const { return process_->Url(); }

    // A REST client set-up for this server, with the client's own time-outs: a loaded machine may
    // hold a request up for seconds, and only the cases that hang on purpose should meet them.
    DbConfig ClientConfig() const {
        DbConfig c;
        c.backend = "rest";
        c.url = Url();
        return c;
    }

private:
    SuiteLog log_;
    std::unique_ptr<DbServerProcess> process_;
};

// A raw request, for the cases where the emulator itself is under test.
inline httplib::Result Send(httplib::Client& client, const std::string& method, const std::string& target,
                            std::string body = {}) {
    httplib::Request req;
    req.method = method;
    req.path = target;
    req.body = std::move(body);
    return client.send(req);
}

// Talks to the emulator's /.test/ hooks and, for emulator tests, sends raw requests.
class Hooks {
public:
    explicit Hooks(int port) : client_("127.0.0.1", port) {
        client_.set_connection_timeout(std::chrono::seconds(5));
        client_.set_read_timeout(std::chrono::seconds(10));
    }
    void Reset() { Expect200(client_.Post("/.test/reset")); }
    void Seed(const std::string& json) { Expect200(client_.Put("/.test/seed", json, "application/json")); }
    std::string Dump() { return Body(client_.Get("/.test/dump")); }
    Value Log() {
        auto parsed = ParseJson(Body(client_.Get("/.test/log")));
        return parsed.value.value_or(Value());
    }
    void Fault(const std::string& json) { Expect200(client_.Post("/.test/fault", json, "application/json")); }
    void Barrier(const std::string& json) { Expect200(client_.Post("/.test/barrier", json, "application/json")); }
    void Release() { Expect200(client_.Post("/.test/release")); }
    httplib::Client& Raw() { return client_; }

    // The data requests in the log (barrier notes left out).
    std::size_t DataRequests() {
        std::size_t n = 0;
        const Value log = Log();
        if (auto* a = log.AsArray())
            for (const auto& e : *a) n += e["method"].AsString() && *e["method"].AsString() != "BARRIER";
        return n;
    }

private:
    static void Expect200(const httplib::Result& r) {
        ASSERT_TRUE(r) << "no answer from dbserver";
        EXPECT_EQ(r->status, 200) << r->body;
    }
    static std::string Body(const httplib::Result& r) {
        if (!r) {
            ADD_FAILURE() << "no answer from dbserver";
            return {};
        }
        return r->body;
    }
    httplib::Client client_;
};

// Hooks on the suite's server, reset to an empty tree for the next case.
inline std::unique_ptr<Hooks> FreshHooks(const SuiteServer& server) {
    EXPECT_TRUE(server.Running());
    if (!server.Running()) return nullptr;
    auto hooks = std::make_unique<Hooks>(server.Port());
    hooks->Reset();
    return hooks;
}

}  // namespace platform::db::testing
