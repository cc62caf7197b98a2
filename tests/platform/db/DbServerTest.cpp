// The emulator's own rules: bad input, limits, conditional writes, operator-only nodes, persistence,
// and the faults a REST client must survive.
#include "DbTestSupport.h"

#include "platform/common/ClosedPort.h"
#include "platform/db/RestProtocol.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <sys/wait.h>

namespace platform::db::testing {
namespace {

std::filesystem::path ContentFile(const char* name) { return std::filesystem::path(GAME_CONTENT_DIR) / "online" / name; }

class DbServer : public ::testing::Test {
protected:
    static inline SuiteServer server{"dbserver-emulator"};

    static void SetUpTestSuite() { server.Start(); }
    static void TearDownTestSuite() { server.Stop(); }

    void SetUp() override {
        hooks_ = FreshHooks(server);
        ASSERT_TRUE(hooks_);
    }

    DbConfig ClientConfig() const { return server.ClientConfig(); }

    TempFolder folder_;
    std::unique_ptr<Hooks> hooks_;
};

TEST_F(DbServer, MalformedBodiesGet400AndChangeNothing) {
    hooks_->Seed(R"({"keep":1})");
    const std::string before = hooks_->Dump();
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    const std::string bodies[] = {
        R"({"a":1)", R"({"a":1} trailing)", "\"\xFF\xFE\"", "NaN", "Infinity", deep, "",
        R"({"a.b":1})", R"({"a$":1})", R"({"#":1})", R"({"[":1})", R"({"]":1})", R"({"a/b":1})",
        "{\"a\\u0001\":1}", R"({"":1})", "{\"" + std::string(769, 'k') + "\":1}",
    };
    for (const auto& body : bodies) {
        SCOPED_TRACE(body.substr(0, 30));
        auto r = hooks_->Raw().Put("/t.json", body, "application/json");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 400);
        EXPECT_NE(r->body.find("\"error\""), std::string::npos);
        EXPECT_EQ(hooks_->Dump(), before);
    }
    auto next = hooks_->Raw().Get("/keep.json");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->body, "1");
}

TEST_F(DbServer, PathsMethodsAndQueriesAreChecked) {
    hooks_->Seed(R"({"s":{"a":{"n":1},"b":{"n":2}}})");
    struct Case {
        const char* method;
        const char* target;
        int status;
    };
    const Case cases[] = {
        {"GET", "/s", 404},
        {"GET", "/s.json", 200},
        {"GET", "/.json", 200},
        {"PATCH", "/s.json", 405},
        {"POST", "/s.json", 405},
        {"GET", "/s/a%2Fn.json", 400},  // an encoded '/' is part of one segment, which the key rule refuses
        {"GET", "/s/%2E%2E.json", 400},
        {"GET", "//s.json", 400},
        {"GET", "/s/.json", 400},
        {"GET", "/s/%zz.json", 400},
        {"GET", "/s.json?limitToFirst=1", 400},
        {"GET", "/s.json?orderBy=%22n%22&limitToLast=0", 400},
        {"GET", "/s.json?orderBy=%22n%22&limitToLast=10001", 400},
        {"GET", "/s.json?orderBy=%22n%22&limitToLast=x", 400},
        {"GET", "/s.json?orderBy=n&limitToLast=1", 400},
        {"GET", "/s.json?orderBy=%22a%2Fb%22", 400},
        {"GET", "/s.json?limitToLast=1", 400},
        {"GET", "/s.json?orderBy=%22n%22&limitToLast=1", 200},
        {"GET", "/s.json?orderBy=%22n%22&orderBy=%22n%22", 400},
        {"PUT", "/s/c.json?orderBy=%22n%22", 400},
        {"GET", "/s.json?print=silent", 204},
        {"GET", "/s.json?print=pretty", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.target);
        auto r = Send(hooks_->Raw(), c.method, c.target, std::string_view(c.method) != "GET" ? "1" : "");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, c.status) << r->body;
        EXPECT_TRUE(r->has_header("Date"));
    }
    auto q = hooks_->Raw().Get("/s.json?orderBy=%22n%22&limitToLast=1");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->body, R"({"b":{"n":2}})");
    auto withIfMatch = hooks_->Raw().Get("/s.json", {{"if-match", "x"}});
    ASSERT_TRUE(withIfMatch);
    EXPECT_EQ(withIfMatch->status, 400);
}

TEST_F(DbServer, ConditionalWritesCompareTheEntityTag) {
    // The header names are the public protocol's, written out so a rename on both ends shows.
    const httplib::Headers wantTag{{"X-Firebase-ETag", "true"}};
    auto untagged = hooks_->Raw().Get("/c.json");
    ASSERT_TRUE(untagged);
    EXPECT_FALSE(untagged->has_header("ETag"));
    auto absent = hooks_->Raw().Get("/c.json", wantTag);
    ASSERT_TRUE(absent);
    EXPECT_EQ(absent->get_header_value("ETag"), kNullEtag);
    auto first = hooks_->Raw().Put("/c.json", {{"if-match", std::string(kNullEtag)}}, "1", "application/json");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);

    auto stale = hooks_->Raw().Put("/c.json", {{"if-match", std::string(kNullEtag)}}, "2", "application/json");
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->status, 412);
    EXPECT_EQ(stale->body, "1");
    EXPECT_EQ(stale->get_header_value("ETag"), EntityTag(Value(1)));

    auto current = hooks_->Raw().Get("/c.json", wantTag);
    ASSERT_TRUE(current);
    auto removed = hooks_->Raw().Delete("/c.json", {{"if-match", current->get_header_value("ETag")}});
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->status, 200);
    EXPECT_EQ(hooks_->Dump(), "null");
}

TEST_F(DbServer, OversizeBodyGets413AndTheServerServesOn) {
    DbServerProcess small;
    std::string error;
    ASSERT_TRUE(small.Start({"--test-hooks", "--max-body", "1024"}, folder_.Path() / "stderr.txt", error)) << error;
    Hooks hooks(small.Port());
    hooks.Seed(R"({"keep":1})");
    auto big = hooks.Raw().Put("/t.json", "\"" + std::string(2000, 'x') + "\"", "application/json");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->status, 413);
    EXPECT_EQ(hooks.Dump(), R"({"keep":1})");
    auto next = hooks.Raw().Put("/t.json", "\"small\"", "application/json");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->status, 200);
}

TEST_F(DbServer, RulesKeepOperatorNodesToTheSeed) {
    DbServerProcess guarded;
    std::string error;
    ASSERT_TRUE(guarded.Start({"--test-hooks", "--seed", ContentFile("seed.json").string(), "--rules",
                               ContentFile("rules.json").string()},
                              folder_.Path() / "stderr.txt", error))
        << error;
    Hooks hooks(guarded.Port());
    auto activate = hooks.Raw().Get("/ArenaVer3/activate.json");
    ASSERT_TRUE(activate);
    EXPECT_EQ(activate->body, "true");
    for (int rank = 1; rank <= 10; ++rank) {
        auto info = hooks.Raw().Get(fmt::format("/ArenaVer3/rankDatas/Rank{}/info.json", rank));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->body, R"({"duration":24,"lastRoom":0})");
    }
    struct Case {
        const char* method;
        const char* target;
        int status;
    };
    const Case cases[] = {
        {"PUT", "/ArenaVer3/activate.json", 401},
        {"PUT", "/ArenaVer3/rankDatas/Rank1/info.json", 401},
        {"PUT", "/ArenaVer3/rankDatas/Rank1/info/duration.json", 401},
        {"PUT", "/ArenaVer3/rankDatas/Rank1.json", 401},
        {"PUT", "/ArenaVer3.json", 401},
        {"PUT", "/.json", 401},
        {"DELETE", "/PlayerBanned.json", 401},
        {"PUT", "/Version/Android.json", 401},
        {"PUT", "/GiftCode/WELCOME/max.json", 401},
        {"PUT", "/GiftCode/NEWCODE.json", 401},
        {"PUT", "/GiftCode/WELCOME/received.json", 401},
        {"PUT", "/ArenaVer3/rankDatas/Rank1/info/lastRoom.json", 200},
        {"PUT", "/GiftCode/WELCOME/received/p1.json", 200},
        {"PUT", "/ArenaVer3/playerDatas/p1.json", 200},
        {"PUT", "/ArenaVer3/rankDatas/Rank1/rooms/Room1/info.json", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.target);
        const std::string before = hooks.Dump();
        auto r = Send(hooks.Raw(), c.method, c.target, std::string_view(c.method) == "PUT" ? "7" : "");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, c.status) << r->body;
        if (c.status == 401) {
            EXPECT_EQ(r->body, R"({"error":"Permission denied"})");
            EXPECT_EQ(hooks.Dump(), before);
        }
    }
}

TEST_F(DbServer, DataFileKeepsAcknowledgedWritesAcrossAKill) {
    const auto file = folder_.Path() / "arena.sqlite3";
    DbServerProcess first;
    std::string error;
    ASSERT_TRUE(first.Start({"--data", file.string()}, folder_.Path() / "stderr.txt", error)) << error;
    {
        Hooks hooks(first.Port());
        for (int i = 0; i < 20; ++i) {
            auto r = hooks.Raw().Put(fmt::format("/burst/k{}.json", i), std::to_string(i), "application/json");
            ASSERT_TRUE(r);
            ASSERT_EQ(r->status, 200);
        }
    }
    first.Kill();
    DbServerProcess second;
    ASSERT_TRUE(second.Start({"--data", file.string()}, folder_.Path() / "stderr.txt", error)) << error;
    Hooks hooks(second.Port());
    auto all = hooks.Raw().Get("/burst.json");
    ASSERT_TRUE(all);
    auto parsed = ParseJson(all->body);
    ASSERT_TRUE(parsed.value && parsed.value->IsObject());
    EXPECT_EQ(parsed.value->AsObject()->size(), 20u);
    EXPECT_EQ((*parsed.value)["k19"], Value(19));
}

TEST_F(DbServer, InjectedFaultsBecomeFailuresAndTheQueueGoesOn) {
    struct Case {
        const char* fault;
        DbStatus expected;
    };
    const Case cases[] = {
        {R"({"path":"/f","action":"status","status":500})", DbStatus::ServerError},
        {R"({"path":"/f","action":"status","status":503})", DbStatus::ServerError},
        {R"({"path":"/f","action":"status","status":404})", DbStatus::ServerError},
        {R"({"path":"/f","action":"status","status":401})", DbStatus::Denied},
        {R"({"path":"/f","action":"status","status":403})", DbStatus::Denied},
        {R"({"path":"/f","action":"hang"})", DbStatus::Timeout},
        {R"({"path":"/f","action":"garbage"})", DbStatus::BadResponse},
        {R"({"path":"/f","action":"oversize"})", DbStatus::BadResponse},
        {R"({"path":"/f","action":"drop"})", DbStatus::Network},
        {R"({"prefix":"/f","action":"status","status":500,"method":"PUT"})", DbStatus::ServerError},
    };
    // The hung case ends at the read time-out; every other request answers long before it.
    DbConfig config = ClientConfig();
    config.readTimeoutMs = 3000;
    auto client = DbClient::Create(config);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        hooks_->Reset();
        hooks_->Seed(R"({"f":1,"g":2})");
        hooks_->Fault(c.fault);
        const bool onWrite = std::string_view(c.fault).find("PUT") != std::string_view::npos;
        // The faulted request, a cancelled twin and the next request queued behind them.
        int cancelledCalls = 0;
        Task<ReadResult> read;
        Task<WriteResult> write;
        if (onWrite) write = client->WriteTask(Path::Fixed("f/x"), Value(5));
        else read = client->ReadTask(Path::Fixed("f"));
        hooks_->Fault(c.fault);
        const RequestId cancelled =
            onWrite ? client->Write(Path::Fixed("f/y"), Value(6), [&](const WriteResult&) { ++cancelledCalls; })
                    : client->Read(Path::Fixed("f"), [&](const ReadResult&) { ++cancelledCalls; });
        client->Cancel(cancelled);
        auto next = client->ReadTask(Path::Fixed("g"));
        ASSERT_TRUE(PumpUntil({client.get()}, [&] { return next.Done(); }));
        const auto status = onWrite ? write.Result().status : read.Result().status;
        EXPECT_EQ(status, c.expected) << (onWrite ? write.Result().detail : read.Result().detail);
        EXPECT_EQ(next.Result().status, DbStatus::Ok);
        EXPECT_EQ(next.Result().snapshot.json, "2");
        EXPECT_EQ(cancelledCalls, 0);
        hooks_->Release();
    }
}

TEST_F(DbServer, DeadServersAndWrongTransportGiveNetwork) {
    DbServerProcess doomed;
    std::string error;
    ASSERT_TRUE(doomed.Start({}, folder_.Path() / "stderr.txt", error)) << error;
    DbConfig config = ClientConfig();
    config.url = doomed.Url();
    auto client = DbClient::Create(config);
    ASSERT_EQ(Await(*client, client->WriteTask(Path::Fixed("a"), Value(1))).status, DbStatus::Ok);
    doomed.Kill();
    EXPECT_EQ(Await(*client, client->ReadTask(Path::Fixed("a"))).status, DbStatus::Network);

    // TLS spoken to a plain-HTTP port.
    config.url = "https://127.0.0.1:" + std::to_string(server.Port());
    auto tls = DbClient::Create(config);
    auto r = Await(*tls, tls->ReadTask(Path::Fixed("a")));
    EXPECT_EQ(r.status, DbStatus::Network) << r.detail;
}

TEST_F(DbServer, BaseAddressesOutsideLoopbackNeedHttps) {
    const platform::testing::ClosedPort closed;
    const std::string port = std::to_string(closed.Port());
    struct Case {
        std::string url;
        bool usable;
    };
    const Case cases[] = {
        {"http://example.com", false},
        {"http://localhost:8470", false},
        {"http://10.0.0.1:8470", false},
        {"http://user:pass@127.0.0.1:8470", false},
        {"ftp://127.0.0.1", false},
        {"http://127.0.0.1:8470?x=1", false},
        {"https://127.0.0.1:99999", false},
        {"", false},
        {"https://127.0.0.1:" + port, true},
        {"http://127.0.0.2:" + port, true},
        {"http://[::1]:" + port, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        DbConfig config = ClientConfig();
        config.url = c.url;
        auto client = DbClient::Create(config);
        auto r = Await(*client, client->ReadTask(Path::Fixed("a")));
        if (c.usable) EXPECT_NE(r.status, DbStatus::Unavailable) << r.detail;
        else EXPECT_EQ(r.status, DbStatus::Unavailable);
    }
}

TEST_F(DbServer, TransactionRerunsOnceWhenAWriteSlipsIn) {
    hooks_->Seed(R"({"slip":1})");
    auto client = DbClient::Create(ClientConfig());
    const int port = server.Port();
    auto runs = std::make_shared<std::atomic<int>>(0);
    // The first run writes behind the transaction's back, between its read and its write.
    auto txn = Await(*client, client->TransactTask(Path::Fixed("slip"), [runs, port](const Value& v) -> std::optional<Value> {
        if (runs->fetch_add(1) == 0) {
            httplib::Client other("127.0.0.1", port);
            other.Put("/slip.json", "10", "application/json");
        }
        return Value(v.AsInt().value_or(0) + 1);
    }));
    EXPECT_EQ(txn.status, DbStatus::Ok) << txn.detail;
    EXPECT_TRUE(txn.committed);
    EXPECT_EQ(txn.attempts, 2);
    EXPECT_EQ(runs->load(), 2);
    EXPECT_EQ(txn.before.json, "10");
    EXPECT_EQ(hooks_->Dump(), R"({"slip":11})");
}

TEST_F(DbServer, ABarrierReleasesHeldRequestsTogether) {
    // Three transactions whose first reads are held until all have arrived: all three see the node
    // absent, so exactly one first write wins and the other two rerun.
    // The barrier fills as soon as the third read arrives; its time-out is only a cap.
    hooks_->Barrier(R"({"method":"GET","path":"/b","parties":3,"timeoutMs":60000})");
    std::vector<std::unique_ptr<DbClient>> clients;
    std::vector<Task<TxnResult>> tasks;
    for (int i = 0; i < 3; ++i) {
        clients.push_back(DbClient::Create(ClientConfig()));
        tasks.push_back(clients.back()->TransactTask(
            Path::Fixed("b"), [](const Value& v) -> std::optional<Value> { return Value(v.AsInt().value_or(0) + 1); }));
    }
    ASSERT_TRUE(PumpUntil({clients[0].get(), clients[1].get(), clients[2].get()}, [&] {
        return std::all_of(tasks.begin(), tasks.end(), [](auto& t) { return t.Done(); });
    }));
    int firstTry = 0;
    for (auto& t : tasks) {
        EXPECT_EQ(t.Result().status, DbStatus::Ok);
        firstTry += t.Result().attempts == 1;
    }
    EXPECT_EQ(firstTry, 1);
    EXPECT_EQ(hooks_->Dump(), R"({"b":3})");

    // A barrier that never fills lets its requests go after its time-out and says so.
    hooks_->Barrier(R"({"path":"/lonely","parties":2,"timeoutMs":200})");
    auto lonely = Send(hooks_->Raw(), "GET", "/lonely.json");
    ASSERT_TRUE(lonely);
    EXPECT_EQ(lonely->status, 200);
    EXPECT_NE(CanonicalJson(hooks_->Log()).find("timed out with 1 of 2"), std::string::npos);
}

TEST_F(DbServer, EveryLostRaceGivesConflictAfterTheAttemptLimit) {
    hooks_->Seed(R"({"n":1})");
    hooks_->Fault(R"({"path":"/n","action":"etag","count":1000})");
    auto client = DbClient::Create(ClientConfig());
    auto txn = Await(*client, client->TransactTask(Path::Fixed("n"), [](const Value& v) -> std::optional<Value> {
        return Value(v.AsInt().value_or(0) + 1);
    }));
    EXPECT_EQ(txn.status, DbStatus::Conflict);
    EXPECT_FALSE(txn.committed);
    EXPECT_EQ(txn.attempts, 25);
    int conditionalPuts = 0;
    const Value log = hooks_->Log();
    for (const auto& e : *log.AsArray())
        conditionalPuts += *e["method"].AsString() == "PUT" && !e["ifMatch"].AsString()->empty();
    EXPECT_EQ(conditionalPuts, 25);
    EXPECT_EQ(hooks_->Dump(), R"({"n":1})");
}

TEST_F(DbServer, TheTokenReachesNeitherLogNorRequestLog) {
    const std::string token = "tok-Secret-4711-never-logged";
    engine::LogCapture capture;
    hooks_->Fault(R"({"path":"/t/fail","action":"status","status":500,"count":10})");
    for (const bool inQuery : {false, true}) {
        DbConfig config = ClientConfig();
        config.token = token;
        config.tokenInQuery = inQuery;
        auto client = DbClient::Create(config);
        Await(*client, client->WriteTask(Path::Fixed("t/ok"), Value(1)));
        Await(*client, client->ReadTask(Path::Fixed("t/fail")));
        Await(*client, client->TransactTask(Path::Fixed("t/fail"), [](const Value&) { return std::optional<Value>(2); }));
        Await(*client, client->QueryTask(Path::Fixed("t"), {.orderByChild = "x", .limitToLast = 3}));
    }
    const std::string requestLog = CanonicalJson(hooks_->Log());
    EXPECT_EQ(requestLog.find(token), std::string::npos);
    EXPECT_NE(requestLog.find("auth=***"), std::string::npos);
    EXPECT_FALSE(capture.records().empty()) << "the failures should have been logged";
    for (const auto& record : capture.records()) EXPECT_EQ(record.text.find(token), std::string::npos) << record.text;
}

TEST_F(DbServer, ClosingAClientWithAHungRequestCallsNothingBack) {
    hooks_->Fault(R"({"path":"/h","action":"hang"})");
    DbConfig config = ClientConfig();
    config.readTimeoutMs = 30000;
    config.deadlineMs = 30000;
    auto client = DbClient::Create(config);
    int calls = 0;
    client->Read(Path::Fixed("h"), [&](const ReadResult&) { ++calls; });
    auto queued = client->ReadTask(Path::Fixed("after"));
    client.reset();  // waits its grace period, then interrupts the hung request
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(queued.IsCancelled());
    hooks_->Release();
}

TEST(DbServerCommandLine, ExitCodesSayWhatWentWrong) {
    TempFolder folder;
    std::ofstream(folder.Path() / "bad-seed.json") << "{not json";
    std::ofstream(folder.Path() / "bad-rules.json") << R"({"operatorOnly": "everything"})";
    const std::pair<std::string, int> cases[] = {
        {"--port -1", 2},
        {"--no-such-option", 2},
        {"--rules " + (folder.Path() / "bad-rules.json").string(), 2},
        {"--seed " + (folder.Path() / "bad-seed.json").string(), 4},
        {"--data " + (folder.Path() / "no-such-folder" / "x.sqlite3").string(), 4},
    };
    for (const auto& [args, code] : cases) {
        SCOPED_TRACE(args);
        const std::string command = std::string(GAME_DBSERVER_PATH) + " " + args + " </dev/null >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), code);
    }
    // A clean stop (end of standard input) exits 0.
    DbServerProcess server;
    std::string error;
    ASSERT_TRUE(server.Start({}, folder.Path() / "stderr.txt", error)) << error;
    EXPECT_EQ(server.Stop(std::chrono::seconds(30)), 0);
}

TEST(RedactUrl, HidesCredentialParameters) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://h/a.json", "https://h/a.json"},
        {"https://h/a.json?auth=abc", "https://h/a.json?auth=***"},
        {"https://h/a.json?orderBy=%22x%22&auth=abc&limitToLast=2", "https://h/a.json?orderBy=%22x%22&auth=***&limitToLast=2"},
        {"https://h/a.json?access_token=abc", "https://h/a.json?access_token=***"},
        {"https://h/a.json?author=abc", "https://h/a.json?author=abc"},
    };
    for (const auto& [url, expected] : cases) EXPECT_EQ(rest::RedactUrl(url), expected);
}

}  // namespace
}  // namespace platform::db::testing
