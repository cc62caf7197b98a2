// One list of cases run against every backend: the embedded store on a temporary data folder and
// the REST backend against dbserver on a free port.
#include "DbTestSupport.h"

#include "platform/common/ClosedPort.h"
#include "platform/db/EmbeddedBackend.h"
#include "platform/db/ValueOrder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <thread>

namespace platform::db::testing {
namespace {

// Offers the same members as RestSide, because DbContract calls them by name on whichever side it
// is given. There is no server to start, so the suite steps are empty.
struct EmbeddedSide {
    static void SetUpTestSuite() {}
    static void TearDownTestSuite() {}
    void SetUp(const std::filesystem::path& folder) { folder_ = folder; }
    DbConfig Config() const {
        DbConfig c;
        c.backend = "embedded";
        c.dataFolder = folder_;
        return c;
    }
    // A data folder whose store can't open: a directory stands where the file would be.
    DbConfig FailingConfig() const {
        std::filesystem::create_directories(folder_ / "broken" / EmbeddedBackend::kFileName);
        DbConfig c = Config();
        c.dataFolder = folder_ / "broken";
        return c;
    }
    // Nothing goes over a wire here, so the "sends nothing" checks hold trivially for this side
    // and only carry weight for RestSide.
    std::size_t SentRequests() { return 0; }
    void SaveEvidence(const std::filesystem::path&) {}

    std::filesystem::path folder_;
};

// One server process serves the whole suite, since starting it for each test would be slow; what
// separates the tests is the fresh Hooks made in SetUp. The server is static for that reason,
// while hooks and closed belong to a single test.
struct RestSide {
    static inline SuiteServer server{"dbserver-contract"};

    static void SetUpTestSuite() { server.Start(); }
    static void TearDownTestSuite() { server.Stop(); }
    void SetUp(const std::filesystem::path&) {
        hooks = FreshHooks(server);
        ASSERT_TRUE(hooks);
    }
    DbConfig Config() const { return server.ClientConfig(); }
    DbConfig FailingConfig() const {
        DbConfig c = Config();
        // The port comes from a socket that is bound but not listening, so connections are refused
        // for as long as this side lives.
        c.url = "http://127.0.0.1:" + std::to_string(closed.Port());
        return c;
    }
    std::size_t SentRequests() { return hooks->DataRequests(); }
    void SaveEvidence(const std::filesystem::path& folder) {
        std::ofstream(folder / "request-log.json") << CanonicalJson(hooks->Log());
        std::ofstream(folder / "dump.json") << hooks->Dump();
    }

    std::unique_ptr<Hooks> hooks;
    platform::testing::ClosedPort closed;
};

// The fixture behind every case: it prepares one side, opens client_ on it and wraps the
// asynchronous calls so that a test can write them as plain statements. A case that holds for one
// backend must hold for the other, so tests reach the backend only through client_ and the members
// both sides share.
template <typename Side>
class DbContract : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Side::SetUpTestSuite(); }
    static void TearDownTestSuite() { Side::TearDownTestSuite(); }
    void SetUp() override {
        // The side has to be set up before Config is asked for: the embedded config carries the
        // folder that this call stores.
        side_.SetUp(folder_.Path());
        client_ = DbClient::Create(side_.Config());
    }
    void TearDown() override {
        // Runs while side_ and its hooks still exist; once the fixture is destroyed there is
        // nothing left to take the log and dump from.
        if (HasFailure()) side_.SaveEvidence(folder_.Path());
    }

    // These helpers start a task on client_ and pass that same client to Await, which gives back
    // the finished result. Tests about ordering, cancelling or callbacks call client_ directly
    // instead, because waiting after each request would hide what they check.
    ReadResult Read(const Path& p) { return Await(*client_, client_->ReadTask(p)); }
    WriteResult WriteJson(const Path& p, std::string json) { return Await(*client_, client_->WriteJsonTask(p, std::move(json))); }
    WriteResult Write(const Path& p, Value v) { return Await(*client_, client_->WriteTask(p, std::move(v))); }
    WriteResult Remove(const Path& p) { return Await(*client_, client_->RemoveTask(p)); }
    TxnResult Transact(const Path& p, TxnFunction f) { return Await(*client_, client_->TransactTask(p, std::move(f))); }
    ReadResult Query(const Path& p, QueryOptions o) { return Await(*client_, client_->QueryTask(p, o)); }
    // An absent node comes back as the text "null" with status Ok, so callers can compare against
    // "null" to prove that nothing is stored. A failed read is reported here with its detail.
    std::string Json(const Path& p) {
        auto r = Read(p);
        EXPECT_EQ(r.status, DbStatus::Ok) << r.detail;
        return r.snapshot.json;
    }

    // The order of these members matters: they are destroyed from last to first, so the client
    // goes before the side it talks to, and both go before the folder.
    TempFolder folder_;
    Side side_;
    std::unique_ptr<DbClient> client_;
};

using Backends = ::testing::Types<EmbeddedSide, RestSide>;
class BackendNames {
public:
    template <typename T>
    static std::string GetName(int) {
        return std::is_same_v<T, EmbeddedSide> ? "Embedded" : "Rest";
    }
};
TYPED_TEST_SUITE(DbContract, Backends, BackendNames);

TYPED_TEST(DbContract, RoundTripsGiveTheStoredForm) {
    struct Case {
        const char* written;
        const char* read;
    };
    // The stored form sorts keys by their bytes, drops nulls and empty containers, and lets the
    // last duplicate key win. An array that loses an element becomes an object keyed by index:
    // [1,null,3] reads as {"0":1,"2":3}. 9223372036854775808 is one past the largest 64-bit
    // integer, so it turns into a double and keeps ".0" to show it.
    const Case cases[] = {
        {"true", "true"},
        {"42", "42"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"3", "3"},
        {"3.0", "3.0"},
        {"0.1", "0.1"},
        {"1e300", "1e+300"},
        {"9223372036854775808", "9223372036854775808.0"},
        {R"("plain")", R"("plain")"},
        {"\"\\u00fc \\\"q\\\" \\\\ \\n\"", "\"\xC3\xBC \\\"q\\\" \\\\ \\n\""},
        {R"({"b":{"y":2,"x":1},"a":[1,2]})", R"({"a":[1,2],"b":{"x":1,"y":2}})"},
        {"{\"\xE6\x97\xA5\":\"\xE8\xAA\x9E\",\"\xD0\xBA\":1}", "{\"\xD0\xBA\":1,\"\xE6\x97\xA5\":\"\xE8\xAA\x9E\"}"},
        {"[1,2,3]", "[1,2,3]"},
        {"[1,null,3]", R"({"0":1,"2":3})"},
        {"[{},5]", R"({"1":5})"},
        {R"({"a":null,"b":1})", R"({"b":1})"},
        {R"({"a":{},"b":[]})", "null"},
        {R"({"a":{"b":{"c":null}}})", "null"},
        {R"({"a":"b","a":"c"})", R"({"a":"c"})"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        // Every case gets its own node, rt/0, rt/1 and so on, so a value left by an earlier case
        // can't make a later one pass.
        const Path p = Path::Fixed("rt").Child(std::to_string(n++));
        auto w = this->WriteJson(p, c.written);
        ASSERT_EQ(w.status, DbStatus::Ok) << w.detail;
        auto r = this->Read(p);
        ASSERT_EQ(r.status, DbStatus::Ok) << r.detail;
        EXPECT_EQ(r.snapshot.json, c.read);
        // A value that shrinks to nothing, such as {"a":{},"b":[]}, is written with Ok and yet
        // leaves no node.
        EXPECT_EQ(r.snapshot.exists, std::string_view(c.read) != "null");
    }
    // Values written from code keep integer and double apart too.
    ASSERT_EQ(this->Write(Path::Fixed("rt/int"), Value(3)).status, DbStatus::Ok);
    ASSERT_EQ(this->Write(Path::Fixed("rt/double"), Value(3.0)).status, DbStatus::Ok);
    auto i = this->Read(Path::Fixed("rt/int"));
    auto d = this->Read(Path::Fixed("rt/double"));
    EXPECT_TRUE(i.snapshot.value.IsInt());
    EXPECT_TRUE(d.snapshot.value.IsDouble());
    EXPECT_EQ(d.snapshot.value.AsDouble(), 3.0);
}

TYPED_TEST(DbContract, WritesReshapeTheTree) {
    // Emptied ancestors are pruned.
    ASSERT_EQ(this->WriteJson(Path::Fixed("a/b/c"), "1").status, DbStatus::Ok);
    ASSERT_EQ(this->Remove(Path::Fixed("a/b/c")).status, DbStatus::Ok);
    auto a = this->Read(Path::Fixed("a"));
    EXPECT_EQ(a.status, DbStatus::Ok);
    EXPECT_FALSE(a.snapshot.exists);

    // A write below a scalar turns it into an object.
    ASSERT_EQ(this->WriteJson(Path::Fixed("s"), "5").status, DbStatus::Ok);
    ASSERT_EQ(this->WriteJson(Path::Fixed("s/child"), "1").status, DbStatus::Ok);
    EXPECT_EQ(this->Json(Path::Fixed("s")), R"({"child":1})");

    // Removing below a scalar leaves the scalar.
    ASSERT_EQ(this->WriteJson(Path::Fixed("k"), "5").status, DbStatus::Ok);
    ASSERT_EQ(this->Remove(Path::Fixed("k/x")).status, DbStatus::Ok);
    EXPECT_EQ(this->Json(Path::Fixed("k")), "5");

    // A null value removes; removing what is absent is still Ok.
    ASSERT_EQ(this->Write(Path::Fixed("n"), Value(1)).status, DbStatus::Ok);
    ASSERT_EQ(this->Write(Path::Fixed("n"), Value()).status, DbStatus::Ok);
    EXPECT_EQ(this->Json(Path::Fixed("n")), "null");
    EXPECT_EQ(this->Remove(Path::Fixed("never/there")).status, DbStatus::Ok);

    // A sibling survives, and the root reads as the whole tree.
    ASSERT_EQ(this->WriteJson(Path::Fixed("s/other"), "2").status, DbStatus::Ok);
    // Only "k" and "s" remain: "a" was pruned with its last leaf, "n" was removed by the null
    // write, and removing never/there created no parents.
    EXPECT_EQ(this->Json(Path::Root()), R"({"k":5,"s":{"child":1,"other":2}})");
}

TYPED_TEST(DbContract, BadSegmentsGiveInvalidPathAndSendNothing) {
    // Covers separators, reserved characters, control bytes, the empty segment and broken UTF-8.
    // "\xC3\x28" is a lead byte without its continuation, and "\xED\xA0\x80" encodes a surrogate,
    // which UTF-8 forbids. The limit counts bytes: 769 is refused here, while the next test stores
    // a key of 768.
    const std::string segments[] = {"/", "a/b", "#", ".", "..", "", "$x", "[", "]", std::string(1, '\x01'),
                                    "\x7F", std::string(769, 'k'), "\xC3\x28", "\xED\xA0\x80"};
    for (const auto& segment : segments) {
        // Printed through gtest so that control and broken bytes show up escaped, and cut so that
        // the long key doesn't flood the log.
        SCOPED_TRACE(::testing::PrintToString(segment.substr(0, 20)));
        const Path p = Path::Fixed("ok").Child(segment);
        EXPECT_FALSE(p.Valid());
        EXPECT_EQ(this->Read(p).status, DbStatus::InvalidPath);
        EXPECT_EQ(this->WriteJson(p, "1").status, DbStatus::InvalidPath);
        EXPECT_EQ(this->Remove(p).status, DbStatus::InvalidPath);
        EXPECT_EQ(this->Transact(p, [](const Value&) { return std::optional<Value>(1); }).status, DbStatus::InvalidPath);
        EXPECT_EQ(this->Query(p, {.orderByChild = "x", .limitToLast = 1}).status, DbStatus::InvalidPath);
    }
    Path deep = Path::Root();
    // Each segment is fine by itself; 33 levels are refused for depth alone.
    for (int i = 0; i < 33; ++i) deep = deep.Child("d");
    EXPECT_EQ(this->Read(deep).status, DbStatus::InvalidPath);
    // A bad segment spoils every path made from it.
    EXPECT_EQ(this->Read(Path::Fixed("ok").Child("..").Child("fine")).status, DbStatus::InvalidPath);
    // Must come before the read below, which is valid and does send a request.
    ASSERT_EQ(this->side_.SentRequests(), 0u);
    EXPECT_EQ(this->Json(Path::Root()), "null");
}

TYPED_TEST(DbContract, UnusualSegmentsRoundTripToTheSameKey) {
    // Characters with a meaning in URLs must reach the store as they are. "%2F" has to stay three
    // characters: decoded once too often it would become a slash and split the path.
    const std::string segments[] = {" ", "%", "%2F", "&", "+", "?", "=", "\"", "a b", "100%", "\xC3\xA9",
                                    "\xE6\x97\xA5\xE6\x9C\xAC", std::string(768, 'k')};
    for (const auto& segment : segments) {
        SCOPED_TRACE(segment.substr(0, 20));
        const Path p = Path::Fixed("keys").Child(segment);
        // The key is also stored as the value, so a read that lands on another key shows up as a
        // wrong string.
        ASSERT_EQ(this->Write(p, Value(segment)).status, DbStatus::Ok);
        auto r = this->Read(p);
        ASSERT_EQ(r.status, DbStatus::Ok);
        ASSERT_NE(r.snapshot.value.AsString(), nullptr);
        EXPECT_EQ(*r.snapshot.value.AsString(), segment);
    }
    auto all = this->Read(Path::Fixed("keys"));
    ASSERT_NE(all.snapshot.value.AsObject(), nullptr);
    // An equal count proves that no two segments fell together, as " " and "+" would if a plus
    // sign were decoded as a space.
    EXPECT_EQ(all.snapshot.value.AsObject()->size(), std::size(segments));
    for (const auto& segment : segments) EXPECT_EQ(all.snapshot.value.AsObject()->count(segment), 1u);
}

TYPED_TEST(DbContract, BadValuesGiveInvalidValueAndSendNothing) {
    // Builds 33 nested objects around the number 1, valid JSON that is refused only for its depth.
    std::string deep;
    for (int i = 0; i < 33; ++i) deep += "{\"a\":";
    deep += "1" + std::string(33, '}');
    // Syntax errors come first, along with empty text and NaN, which JSON doesn't have. Then come
    // keys that break the path segment rules, a byte that isn't UTF-8, the deep object, and a
    // string of 5 MiB, which is over the size limit.
    const std::string texts[] = {
        R"({"a":1)", R"({"a":1} x)", "NaN", "[1,]", "", R"({"a.b":1})", R"({"":1})", R"({"a\u0001":1})",
        "\"\xFF\"", deep, "\"" + std::string(5u << 20, 'x') + "\"",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(this->WriteJson(Path::Fixed("v"), text).status, DbStatus::InvalidValue);
    }
    // Values built in code never pass through the JSON parser, so the same rules for keys, numbers
    // and UTF-8 have to be enforced on them separately.
    EXPECT_EQ(this->Write(Path::Fixed("v"), Value(Object{{"a/b", Value(1)}})).status, DbStatus::InvalidValue);
    EXPECT_EQ(this->Write(Path::Fixed("v"), Value(std::nan(""))).status, DbStatus::InvalidValue);
    EXPECT_EQ(this->Write(Path::Fixed("v"), Value(std::string("\xC3"))).status, DbStatus::InvalidValue);
    ASSERT_EQ(this->side_.SentRequests(), 0u);
    // A transaction has to read first; what its function returns is checked before any write.
    auto txn = this->Transact(Path::Fixed("v"), [](const Value&) { return std::optional<Value>(Object{{"$bad", Value(1)}}); });
    EXPECT_EQ(txn.status, DbStatus::InvalidValue);
    EXPECT_EQ(this->Json(Path::Root()), "null");
}

TYPED_TEST(DbContract, QueriesKeepTheLastChildrenByValue) {
    // 250 children whose scores are a permutation of 0..249.
    Object many;
    // 7919 shares no factor with 250, so i * 7919 runs through every remainder once: c000 scores
    // 0, c001 scores 169, c002 scores 88. Key order therefore says nothing about score order, and
    // a query that kept the last keys instead of the highest scores would fail.
    for (int i = 0; i < 250; ++i)
        many.emplace(fmt::format("c{:03}", i), Value(Object{{"score", Value((i * 7919) % 250)}}));
    ASSERT_EQ(this->Write(Path::Fixed("many"), Value(many)).status, DbStatus::Ok);
    auto top = this->Query(Path::Fixed("many"), {.orderByChild = "score", .limitToLast = 200});
    ASSERT_EQ(top.status, DbStatus::Ok) << top.detail;
    ASSERT_NE(top.snapshot.value.AsObject(), nullptr);
    EXPECT_EQ(top.snapshot.value.AsObject()->size(), 200u);
    // Of the scores 0 to 249, the highest 200 are 50 to 249.
    for (const auto& [key, child] : *top.snapshot.value.AsObject()) EXPECT_GE(*child["score"].AsInt(), 50) << key;

    // Order across kinds: missing first, false, true, numbers, strings, containers; ties by key.
    ASSERT_EQ(this->WriteJson(Path::Fixed("mixed"), R"({
        "o": {"score": {"x": 1}}, "s2": {"score": "b"}, "s": {"score": "a"}, "tie2": {"score": 2},
        "tie1": {"score": 2.0}, "i2": {"score": 2}, "d": {"score": 1.5}, "i1": {"score": 1},
        "t": {"score": true}, "f": {"score": false}, "m": {"other": 1}, "neg": {"score": -7}})")
                  .status,
              DbStatus::Ok);
    // "m" leads because it has no score at all. "i2", "tie1" and "tie2" tie although tie1 holds
    // the double 2.0: numbers compare by value across kinds, and the key then decides.
    const std::vector<std::string> order{"m", "f", "t", "neg", "i1", "d", "i2", "tie1", "tie2", "s", "s2", "o"};
    auto last3 = this->Query(Path::Fixed("mixed"), {.orderByChild = "score", .limitToLast = 3});
    ASSERT_EQ(last3.status, DbStatus::Ok);
    // The result is an object and carries no ranking, so the kept children are put in score order
    // again before the comparison.
    EXPECT_EQ(KeysOrderedByChild(last3.snapshot.value, "score"), (std::vector<std::string>{"s", "s2", "o"}));
    // A limit above the 12 children isn't an error; it returns all of them, and the text then
    // equals that of a plain read.
    auto all = this->Query(Path::Fixed("mixed"), {.orderByChild = "score", .limitToLast = 1000});
    ASSERT_EQ(all.status, DbStatus::Ok);
    EXPECT_EQ(KeysOrderedByChild(all.snapshot.value, "score"), order);
    EXPECT_EQ(all.snapshot.json, this->Json(Path::Fixed("mixed")));

    auto absent = this->Query(Path::Fixed("nothing"), {.orderByChild = "score", .limitToLast = 5});
    EXPECT_EQ(absent.status, DbStatus::Ok);
    EXPECT_FALSE(absent.snapshot.exists);
    // A limit of 0 is refused rather than answered with an empty result. The child name below must
    // be a single valid segment, so its slash makes it a bad path.
    EXPECT_EQ(this->Query(Path::Fixed("mixed"), {.orderByChild = "score", .limitToLast = 0}).status,
              DbStatus::InvalidValue);
    EXPECT_EQ(this->Query(Path::Fixed("mixed"), {.orderByChild = "a/b", .limitToLast = 1}).status,
              DbStatus::InvalidPath);
}

TYPED_TEST(DbContract, TransactionsCreateKeepAbortRemoveAndTake) {
    const Path counter = Path::Fixed("counter");
    // On an absent node the function gets a null value, AsInt is empty, and counting starts from
    // 0; the first commit therefore stores 1.
    auto increment = [](const Value& v) -> std::optional<Value> { return Value(v.AsInt().value_or(0) + 1); };

    auto created = this->Transact(counter, increment);
    ASSERT_EQ(created.status, DbStatus::Ok) << created.detail;
    EXPECT_TRUE(created.committed);
    EXPECT_FALSE(created.before.exists);
    EXPECT_EQ(created.after.json, "1");

    // Handing back the current value ends with Ok but doesn't count as a commit, so callers can't
    // read "not committed" as a failure.
    auto same = this->Transact(counter, [](const Value& v) { return std::optional<Value>(v); });
    EXPECT_EQ(same.status, DbStatus::Ok);
    EXPECT_FALSE(same.committed);
    EXPECT_EQ(same.after.json, "1");

    // An empty optional aborts. It differs from an optional that holds a null Value, used next,
    // which commits a removal.
    auto aborted = this->Transact(counter, [](const Value&) { return std::optional<Value>(); });
    EXPECT_EQ(aborted.status, DbStatus::Ok);
    EXPECT_FALSE(aborted.committed);
    EXPECT_EQ(aborted.after.json, "1");

    auto removed = this->Transact(counter, [](const Value&) { return std::optional<Value>(Value()); });
    EXPECT_EQ(removed.status, DbStatus::Ok);
    EXPECT_TRUE(removed.committed);
    EXPECT_FALSE(removed.after.exists);
    EXPECT_EQ(this->Json(counter), "null");

    // Take once: the one that commits with `before` present owns the value.
    ASSERT_EQ(this->WriteJson(Path::Fixed("gift"), R"({"v":5})").status, DbStatus::Ok);
    auto take = [](const Value&) { return std::optional<Value>(Value()); };
    auto first = this->Transact(Path::Fixed("gift"), take);
    EXPECT_TRUE(first.committed && first.before.exists);
    EXPECT_EQ(first.before.json, R"({"v":5})");
    auto second = this->Transact(Path::Fixed("gift"), take);
    EXPECT_EQ(second.status, DbStatus::Ok);
    // Whether removing an absent node counts as a commit is left open; what must not happen is
    // that both takers see a commit with the value present.
    EXPECT_FALSE(second.committed && second.before.exists);

    // A function that throws writes nothing and fails the request.
    auto thrown = this->Transact(counter, [](const Value&) -> std::optional<Value> { throw std::runtime_error("no"); });
    EXPECT_EQ(thrown.status, DbStatus::InvalidValue);
    EXPECT_EQ(this->Json(counter), "null");
}

TYPED_TEST(DbContract, ConcurrentIncrementsLoseNoUpdate) {
    constexpr int kClients = 8;
    constexpr int kIncrements = 100;
    std::vector<std::unique_ptr<DbClient>> clients;
    std::vector<Task<TxnResult>> tasks;
    const Path counter = Path::Fixed("race/counter");
    // Eight clients that never pause is far more contention than the game makes; the highest
    // attempt limit keeps a long losing streak from reading as a lost update.
    DbConfig config = this->side_.Config();
    config.transactionAttempts = 100;
    for (int c = 0; c < kClients; ++c) clients.push_back(DbClient::Create(config));
    for (int i = 0; i < kIncrements; ++i) {
        // The inner loop goes over the clients, so each round queues one increment on every client
        // and all of them compete for the same node from the start.
        for (auto& client : clients) {
            tasks.push_back(client->TransactTask(
                counter, [](const Value& v) -> std::optional<Value> { return Value(v.AsInt().value_or(0) + 1); }));
        }
    }
    // All eight clients need pumping, since each one delivers its own tasks. The list is written
    // out by hand and has to change together with kClients.
    const bool done = PumpUntil({clients[0].get(), clients[1].get(), clients[2].get(), clients[3].get(),
                                 clients[4].get(), clients[5].get(), clients[6].get(), clients[7].get()},
                                [&] { return std::all_of(tasks.begin(), tasks.end(), [](auto& t) { return t.Done(); }); },
                                200000);
    ASSERT_TRUE(done);
    int committed = 0;
    int maxAttempts = 0;
    for (auto& t : tasks) {
        ASSERT_TRUE(t.IsCompleted());
        EXPECT_EQ(t.Result().status, DbStatus::Ok) << t.Result().detail;
        committed += t.Result().committed;
        maxAttempts = std::max(maxAttempts, t.Result().attempts);
    }
    // Both totals are needed. 800 commits with a lower counter would mean one write replaced
    // another, while a counter of 800 with fewer commits would mean a commit was reported wrongly.
    EXPECT_EQ(committed, kClients * kIncrements);
    EXPECT_EQ(this->Json(counter), std::to_string(kClients * kIncrements));
    this->RecordProperty("max_attempts", maxAttempts);
}

TYPED_TEST(DbContract, RequestsEndInStartOrder) {
    std::vector<int> order;
    const Path o = Path::Fixed("o");
    ASSERT_EQ(this->WriteJson(o, R"({"old":1})").status, DbStatus::Ok);
    // None of these calls waits for the one before it, so all four are pending together. The
    // callbacks write to locals by reference, which is why the pump below must run until the
    // client is idle before the test may end.
    this->client_->Remove(o, [&](const WriteResult& r) { EXPECT_EQ(r.status, DbStatus::Ok); order.push_back(1); });
    this->client_->WriteJson(o, R"({"a":1})", [&](const WriteResult&) { order.push_back(2); });
    this->client_->Write(o.Child("b"), Value(2), [&](const WriteResult&) { order.push_back(3); });
    std::string seen;
    this->client_->Read(o, [&](const ReadResult& r) { seen = r.snapshot.json; order.push_back(4); });
    ASSERT_TRUE(PumpUntil({this->client_.get()}, [&] { return this->client_->Idle(); }));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    // The read sees both writes that were started before it, and "old" is gone because writing the
    // node replaces it as a whole.
    EXPECT_EQ(seen, R"({"a":1,"b":2})");
}

TYPED_TEST(DbContract, CancelDropsOnlyTheCallback) {
    int called = 0;
    // Cancelled at once: the write still lands.
    const RequestId early = this->client_->WriteJson(Path::Fixed("c1"), "1", [&](const WriteResult&) { ++called; });
    this->client_->Cancel(early);
    ASSERT_TRUE(PumpUntil({this->client_.get()}, [&] { return this->client_->Idle(); }));
    EXPECT_EQ(called, 0);
    EXPECT_EQ(this->Json(Path::Fixed("c1")), "1");

    // Cancelled after the request finished but before its callback ran.
    auto watcher = DbClient::Create(this->side_.Config());
    const RequestId late = this->client_->WriteJson(Path::Fixed("c2"), "2", [&](const WriteResult&) { ++called; });
    bool landed = false;
    // The second client does the looking because client_ must not be pumped here: pumping it would
    // deliver the callback before Cancel is called. Once the watcher sees c2, the write has landed
    // and its callback is still waiting.
    for (int attempt = 0; attempt < 1000 && !landed; ++attempt)
        landed = Await(*watcher, watcher->ReadTask(Path::Fixed("c2"))).snapshot.exists;
    ASSERT_TRUE(landed);
    this->client_->Cancel(late);
    ASSERT_TRUE(PumpUntil({this->client_.get()}, [&] { return this->client_->Idle(); }));
    EXPECT_EQ(called, 0);

    // Unknown and delivered ids change nothing.
    const RequestId delivered = this->client_->WriteJson(Path::Fixed("c3"), "3", [&](const WriteResult&) { ++called; });
    ASSERT_TRUE(PumpUntil({this->client_.get()}, [&] { return this->client_->Idle(); }));
    this->client_->Cancel(delivered);
    this->client_->Cancel(987654321);
    // The one call comes from c3, delivered before its Cancel; the callbacks of c1 and c2 never
    // ran.
    EXPECT_EQ(called, 1);

    // A cancelled task ends Cancelled, without its result.
    auto task = this->client_->ReadTask(Path::Fixed("c3"));
    task.Cancel();
    ASSERT_TRUE(PumpUntil({this->client_.get()}, [&] { return task.Done(); }));
    EXPECT_TRUE(task.IsCancelled());
}

TYPED_TEST(DbContract, CallbacksRunOnTheMainThreadInALaterPump) {
    const auto main = std::this_thread::get_id();
    bool inside = true;
    int ran = 0;
    // Takes any result type, so the same check fits every kind of callback. It reads the flag when
    // it runs, which exposes a callback made from within the starting call.
    auto check = [&](auto&&) {
        EXPECT_FALSE(inside) << "callback ran inside the starting call";
        EXPECT_EQ(std::this_thread::get_id(), main);
        ++ran;
    };
    this->client_->Read(Path::Fixed("x"), check);
    this->client_->Read(Path::Fixed("x").Child("."), check);  // answered at once, still through the pump
    // From here on callbacks are allowed, as both reads above have returned.
    inside = false;
    // A callback may start new requests; their answers come in a later pump.
    this->client_->Write(Path::Fixed("x"), Value(1), [&](const WriteResult&) {
        this->client_->Read(Path::Fixed("x"), [&](const ReadResult& r) {
            EXPECT_EQ(r.snapshot.json, "1");
            ++ran;
        });
    });
    ASSERT_TRUE(PumpUntil({this->client_.get()}, [&] { return this->client_->Idle(); }));
    // Two runs of check and the nested read. The client can't count as idle between the outer
    // write and the read its callback starts, or the pump would stop at 2.
    EXPECT_EQ(ran, 3);
}

TYPED_TEST(DbContract, AFailedRequestIsNeverAnAbsentNode) {
    // The embedded side finds a directory where its file should be, and the REST side gets its
    // connection refused. A caller that took such a failure for a missing player could start over
    // with empty data, so the status must differ from Ok and the detail must say something.
    auto broken = DbClient::Create(this->side_.FailingConfig());
    auto read = Await(*broken, broken->ReadTask(Path::Fixed("player")));
    EXPECT_NE(read.status, DbStatus::Ok);
    EXPECT_FALSE(read.detail.empty());
    EXPECT_NE(Await(*broken, broken->WriteTask(Path::Fixed("player"), Value(1))).status, DbStatus::Ok);
    // This function would create the node if it were handed an absent value, so a failed read must
    // not be passed to it as null and then reported as a commit.
    auto txn = Await(*broken, broken->TransactTask(Path::Fixed("player"), [](const Value&) { return std::optional<Value>(1); }));
    EXPECT_NE(txn.status, DbStatus::Ok);
    EXPECT_FALSE(txn.committed);
}

}  // namespace
}  // namespace platform::db::testing
