/*
 * Drives a device's FirebaseDatabaseManager against an in-process database and a REST emulator,
 * and checks both what its callbacks report and what the tree holds afterwards. A test seeds the
 * world's JSON tree, starts a request, then runs frames until the answer lands in an optional,
 * because an answer normally arrives on a later frame. Server faults and barriers go through the
 * world's hooks, so those steps run on the REST backend alone. The last two tests stand apart from
 * the fixture: a staged race between two devices, and the life of the static game client.
 */
#include "online/database/FirebaseDatabaseManager.h"

#include "online/support/OnlineWorld.h"
#include "online/user/ServiceManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>

namespace onlinetest {
namespace {

using pdb::Path;
using pdb::Value;

// The parameter picks the backend, so each TEST_P below runs once on the embedded database and
// once over REST.
class FirebaseDatabaseManagerTest : public ::testing::TestWithParam<Backend> {
protected:
    // The device belongs to the world and is held by reference, so the world has to be constructed
    // first; the member order below sees to that. The reference must also stay valid when a test
    // adds a second device.
    FirebaseDatabaseManagerTest() : world(GetParam()), device(world.AddDevice(PlayerId(1))) {}

    // Runs frames until the callback has come.
    template <typename T>
    T Await(std::optional<T>& answer) {
        // EXPECT rather than ASSERT, since a fatal assertion cannot return from a function with a
        // value. Without a callback the caller gets T{}, for a bool false, and the failure
        // recorded here still fails the test.
        EXPECT_TRUE(world.RunUntil([&] { return answer.has_value(); })) << "no callback";
        return answer.value_or(T{});
    }
    // Gives back the optional itself, so a caller can tell a missing callback (empty) from a read
    // that answered with a failure.
    std::optional<DatabaseRead> Read(const Path& path) {
        std::optional<DatabaseRead> answer;
        device.manager->Read(path, [&](const DatabaseRead& r) { answer = r; });
        Await(answer);
        return answer;
    }
    bool Write(const Path& path, Value value) {
        std::optional<bool> answer;
        device.manager->Write(path, std::move(value), [&](bool ok) { answer = ok; });
        return Await(answer);
    }

    OnlineWorld world;
    Device& device;
};

// A read has three outcomes that callers must not mix up: the node exists, the node is absent, or
// the read failed. Taking a failure for absence would make a player's record look as if it had
// never been written.
TEST_P(FirebaseDatabaseManagerTest, ReadsTellOfflineAndFailureApartFromAnAbsentNode) {
    world.Seed(R"({"a":{"b":7}})");
    auto present = Read(Path::Fixed("a"));
    ASSERT_TRUE(present && present->Exists());
    EXPECT_EQ(present->snapshot->json, R"({"b":7})");
    auto absent = Read(Path::Fixed("missing"));
    ASSERT_TRUE(absent);
    EXPECT_TRUE(absent->Absent());
    EXPECT_FALSE(absent->Failed());

    // Offline is checked without running a frame: the callback has come by the time Read returns,
    // so the handle is already finished.
    device.online = false;
    std::optional<DatabaseRead> offline;
    const engine::Coroutine handle = device.manager->Read(Path::Fixed("a"), [&](const DatabaseRead& r) { offline = r; });
    ASSERT_TRUE(offline) << "an offline read answers inside the call";
    EXPECT_TRUE(offline->Failed());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(device.client->Idle()) << "nothing was sent";
    device.online = true;

    // The embedded database has no hooks to inject a fault with, so the server error is staged
    // over REST only.
    if (world.Rest()) {
        world.hooks->Fault(R"({"method":"GET","path":"/a","action":"status","status":500})");
        auto failed = Read(Path::Fixed("a"));
        ASSERT_TRUE(failed);
        EXPECT_TRUE(failed->Failed()) << "a server error is not an absent node";
        EXPECT_EQ(failed->status, pdb::DbStatus::ServerError);
    }
}

TEST_P(FirebaseDatabaseManagerTest, WritesAndRemovalsReportTheirOutcome) {
    EXPECT_TRUE(Write(Path::Fixed("n"), Value(3)));
    EXPECT_EQ(world.Dump(), R"({"n":3})");
    // No value removes the node, and that is a success.
    EXPECT_TRUE(Write(Path::Fixed("n"), Value()));
    EXPECT_EQ(world.Dump(), "null");

    // Removing a node that was never there counts as a success, like writing no value.
    std::optional<bool> removed;
    device.manager->Remove(Path::Fixed("gone"), [&](bool ok) { removed = ok; });
    EXPECT_TRUE(Await(removed));

    // The tree is empty at this point, so the dump after both failed writes must still be null.
    // The fault is set once before each of the two writes.
    if (world.Rest()) {
        world.hooks->Fault(R"({"method":"PUT","path":"/n","action":"status","status":500})");
        EXPECT_FALSE(Write(Path::Fixed("n"), Value(4)));
        std::optional<bool> json;
        world.hooks->Fault(R"({"method":"PUT","path":"/n","action":"status","status":500})");
        device.manager->WriteJson(Path::Fixed("n"), "5", [&](bool ok) { json = ok; });
        EXPECT_FALSE(Await(json));
        EXPECT_EQ(world.Dump(), "null");
    }
    // A write the platform refuses before sending (a key breaking the rule) is a failure too.
    EXPECT_FALSE(Write(Path::Fixed("n"), Value(pdb::Object{{"a.b", Value(1)}})));
}

// The answer tells whether a value is there in the end, not whether the commit went through.
// Removing {"t":4} commits, yet reports false; leaving it as it is reports true.
TEST_P(FirebaseDatabaseManagerTest, TransactionsAreTrueOnlyWhenTheNodeHoldsAValueAfterwards) {
    struct Case {
        const char* name;
        const char* seed;
        // Returning the argument keeps the node, and returning an empty Value removes it.
        pdb::TxnFunction function;
        bool expected;
        const char* after;
    };
    const Case cases[] = {
        {"absent stays absent", "null", [](const Value& v) -> std::optional<Value> { return v; }, false, "null"},
        {"absent made present", "null", [](const Value&) -> std::optional<Value> { return Value(1); }, true, R"({"t":1})"},
        {"present left as it is", R"({"t":4})", [](const Value& v) -> std::optional<Value> { return v; }, true,
         R"({"t":4})"},
        {"present removed", R"({"t":4})", [](const Value&) -> std::optional<Value> { return Value(); }, false, "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding replaces the tree, so no case sees what the one before it left.
        world.Seed(c.seed);
        std::optional<bool> answer;
        device.manager->Transact(Path::Fixed("t"), c.function, [&](bool ok) { answer = ok; });
        EXPECT_EQ(Await(answer), c.expected);
        EXPECT_EQ(world.Dump(), c.after);
    }
}

TEST_P(FirebaseDatabaseManagerTest, ATakeHandsTheValueToOneCallerOnly) {
    world.Seed(R"({"r":{"x":1}})");
    Device& other = world.AddDevice(PlayerId(2));
    // The barrier holds both reads until both have arrived, so the two devices see the value
    // before either removes it. Without it one take could finish before the other starts, and
    // nothing would be contested.
    if (world.Rest()) world.hooks->Barrier(R"({"method":"GET","path":"/r","parties":2})");
    std::optional<DatabaseRead> first, second;
    device.manager->Take(Path::Fixed("r"), [&](const DatabaseRead& r) { first = r; });
    other.manager->Take(Path::Fixed("r"), [&](const DatabaseRead& r) { second = r; });
    ASSERT_TRUE(world.RunUntil([&] { return first && second; }));
    ASSERT_FALSE(first->Failed());
    ASSERT_FALSE(second->Failed());
    EXPECT_NE(first->Exists(), second->Exists()) << "exactly one owns the value";
    // The winner may be either device, so the value is taken from whichever answer exists.
    EXPECT_EQ((first->Exists() ? first : second)->snapshot->json, R"({"x":1})");
    EXPECT_EQ(world.Dump(), "null");
}

TEST_P(FirebaseDatabaseManagerTest, AStoppedRequestNeverCallsBack) {
    world.Seed(R"({"a":1})");
    // The delay keeps the read in flight while it is stopped; an answer that had already come
    // would prove nothing.
    if (world.Rest()) world.hooks->Fault(R"({"method":"GET","path":"/a","action":"delay","delayMs":200})");
    int calls = 0;
    const engine::Coroutine read = device.manager->Read(Path::Fixed("a"), [&](const DatabaseRead&) { ++calls; });
    const engine::Coroutine write = device.manager->Write(Path::Fixed("b"), Value(2), [&](bool) { ++calls; });
    EXPECT_TRUE(read.IsRunning());
    device.manager->Stop(read);
    device.manager->Stop(write);
    // An empty handle must be accepted and change nothing.
    device.manager->Stop(engine::Coroutine{});
    // The requests are left to finish and one more frame runs, so a callback that was merely late
    // would still be counted.
    world.Settle();
    world.Frame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(world.Dump(), R"({"a":1,"b":2})") << "the stopped write still lands";
}

INSTANTIATE_TEST_SUITE_P(Backends, FirebaseDatabaseManagerTest, ::testing::Values(Backend::Embedded, Backend::Rest),
                         [](const auto& info) { return std::string(Name(info.param)); });

// The race the transaction exists for, which only a real server can stage: two devices read the
// same value at once, both write it back raised by one, and the loser reruns on the new value.
TEST(FirebaseDatabaseManagerRace, ATransactionThatLostTheRaceRunsAgainAndCommitsOnce) {
    OnlineWorld world(Backend::Rest);
    world.Seed(R"({"c":0})");
    Device& a = world.AddDevice(PlayerId(1));
    Device& b = world.AddDevice(PlayerId(2));
    world.hooks->Barrier(R"({"method":"GET","path":"/c","parties":2})");
    // Shared by the copies of the function that both transactions take, so the count adds up over
    // both devices.
    auto runs = std::make_shared<std::atomic<int>>(0);
    auto increment = [runs](const Value& v) -> std::optional<Value> {
        ++*runs;
        // Both read 0 and compute 1. One commits 1, the other is refused, reads 1 and commits 2,
        // which makes three runs and a final 2.
        return Value(v.AsInt().value_or(0) + 1);
    };
    std::optional<bool> first, second;
    a.manager->Transact(Path::Fixed("c"), increment, [&](bool ok) { first = ok; });
    b.manager->Transact(Path::Fixed("c"), increment, [&](bool ok) { second = ok; });
    ASSERT_TRUE(world.RunUntil([&] { return first && second; }));
    EXPECT_TRUE(*first);
    EXPECT_TRUE(*second);
    EXPECT_EQ(world.Dump(), R"({"c":2})");
    EXPECT_EQ(runs->load(), 3) << "both ran on the value they read; the loser once more on the new one";
}

// The game's client: one object, made by the start-up hook, and nothing without it.
TEST(FirebaseDatabaseManagerInstance, OneGameClientAndNothingWithoutIt) {
    engine::Runtime rt;
    engine::SceneRegistry::Register("Client", [](engine::Scene&) {});
    rt.LoadSceneNow("Client");
    // The instance is static and may be left from an earlier test, so it is cleared to reach the
    // state without a client.
    FirebaseDatabaseManager::Instance = nullptr;
    int calls = 0;
    EXPECT_FALSE(FirebaseDatabaseManager::DownloadDatabase(Path::Fixed("a"), [&](const DatabaseRead&) { ++calls; }));
    EXPECT_FALSE(FirebaseDatabaseManager::UploadDatabase(Path::Fixed("a"), Value(1), [&](bool) { ++calls; }));
    FirebaseDatabaseManager::StopProcess(engine::Coroutine{});
    rt.Step(2);
    EXPECT_EQ(calls, 0);

    FirebaseDatabaseManager::Init();
    FirebaseDatabaseManager* first = FirebaseDatabaseManager::Instance.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name, "FirebaseDatabase-System");
    // A second object of the same name must give way: after two frames the lookup by name finds
    // the first one again, and Instance has not moved.
    auto& second = engine::GameObject::Create("FirebaseDatabase-System");
    second.AddComponent<FirebaseDatabaseManager>();
    rt.Step(2);
    EXPECT_EQ(FirebaseDatabaseManager::Instance.Get(), first);
    EXPECT_EQ(engine::GameObject::Find("FirebaseDatabase-System"), &first->gameObject());
    FirebaseDatabaseManager::Init();
    EXPECT_EQ(FirebaseDatabaseManager::Instance.Get(), first);
    // Destroying the object must also empty Instance, so later static calls find no client.
    engine::Destroy(first->gameObject());
    rt.Step();
    EXPECT_FALSE(FirebaseDatabaseManager::Instance);
    // The scene registry is static too and would carry over into the next test.
    engine::SceneRegistry::Clear();
}

}  // namespace
}  // namespace onlinetest
