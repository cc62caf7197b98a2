/*
 * Checks how fetched config values overlay the defaults, what a failed fetch leaves behind, and
 * how the typed getters convert between kinds. Each test builds its own Services over a scratch
 * folder. Fetch and Activate return tasks that end only while frames are pumped, so PumpUntilDone
 * has to run before a result is read.
 */
#include "platform/config/RemoteConfig.h"

#include "platform/app/Reachability.h"
#include "platform/common/ScratchFolder.h"
#include "platform/files/Files.h"
#include "platform/task/Services.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

template <typename T>
void PumpUntilDone(Services& services, const Task<T>& task) {
    // 500 frames of 1/60 s are a little over 8 simulated seconds. Running out isn't reported here;
    // the caller's checks on the task have to catch it.
    for (int i = 0; i < 500 && !task.Done(); ++i) services.BeginFrame(1.0 / 60);
}

std::map<std::string, ConfigValue> Defaults() {
    return {{"flag", true}, {"count", std::int64_t{3}}, {"ratio", 0.5}, {"name", std::string("base")}};
}

TEST(RemoteConfig, DefaultsThenAnActivatedFetchOverlayThem) {
    testing::ScratchFolder dir;
    auto services = Services::ForTests(dir.Path(), {{"remote_config.source", "remote.json"}});
    RemoteConfig& config = services->Config();
    config.SetDefaults(Defaults());
    EXPECT_TRUE(config.GetBool("flag"));
    EXPECT_EQ(config.GetLong("count"), 3);
    EXPECT_EQ(config.GetString("name"), "base");
    // A key with neither a default nor a fetched value reads as zero instead of failing.
    EXPECT_EQ(config.GetLong("unknown"), 0);

    // The source set above is a bare file name, so the fetch reads this file and needs no network.
    services->GameFiles().Write(*FileName::Make("remote.json"),
                                R"({"count": 7, "name": "live", "extra": "1", "nested": {"x": 1}})");
    auto fetch = config.Fetch();
    EXPECT_FALSE(fetch.Done()) << "tasks complete through the pump";
    PumpUntilDone(*services, fetch);
    ASSERT_TRUE(fetch.IsCompleted()) << fetch.Error();
    EXPECT_EQ(config.GetLong("count"), 3) << "a fetch changes nothing until activated";

    auto activate = config.Activate();
    PumpUntilDone(*services, activate);
    ASSERT_TRUE(activate.IsCompleted());
    EXPECT_TRUE(activate.Result());
    EXPECT_EQ(config.GetLong("count"), 7);
    EXPECT_EQ(config.GetString("name"), "live");
    // "extra" has no default: a fetch can add keys, and its string "1" reads as true.
    EXPECT_TRUE(config.GetBool("extra"));
    EXPECT_EQ(config.GetDouble("ratio"), 0.5) << "defaults not fetched stay";
    EXPECT_EQ(config.GetString("nested"), "") << "non-scalar members are ignored";

    auto again = config.Activate();
    PumpUntilDone(*services, again);
    EXPECT_FALSE(again.Result()) << "nothing new to activate";
}

TEST(RemoteConfig, AFailedFetchKeepsTheDefaults) {
    struct Case {
        const char* name;
        std::string source;
        std::string body;  // written to files/remote.json when not empty
        bool offline;
    };
    const Case cases[] = {
        {"no source", "", "", false},
        {"offline", "https://config.example.com/c.json", "", true},
        {"missing file", "remote.json", "", false},
        {"not an object", "remote.json", "[1,2]", false},
        {"malformed", "remote.json", "{\"count\": ", false},
        {"a path, not a name", "../settings.json", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ScratchFolder dir;
        auto services = Services::ForTests(dir.Path(), {{"remote_config.source", c.source}});
        // Forced before Fetch starts, so the https source is never contacted.
        if (c.offline) services->Net().Force(false);
        if (!c.body.empty()) services->GameFiles().Write(*FileName::Make("remote.json"), c.body);
        services->Config().SetDefaults(Defaults());
        auto fetch = services->Config().Fetch();
        PumpUntilDone(*services, fetch);
        EXPECT_TRUE(fetch.IsFaulted());
        auto activate = services->Config().Activate();
        PumpUntilDone(*services, activate);
        // Activate itself still completes after a failed fetch; its false result says that nothing
        // was applied.
        EXPECT_FALSE(activate.Result());
        EXPECT_EQ(services->Config().GetLong("count"), 3);
    }
}

TEST(RemoteConfig, TypedGettersReadAcrossKinds) {
    testing::ScratchFolder dir;
    auto services = Services::ForTests(dir.Path());
    RemoteConfig& config = services->Config();
    // Strings count as true for "true" in any case, but not for "yes". A double converts to an
    // integer only when that loses nothing: 2.0 gives 2, while 2.5 has a fraction and 1e300 is
    // beyond 64 bits, so both give 0.
    config.SetDefaults({{"t", std::string("TRUE")}, {"zero", std::string("0")}, {"word", std::string("yes")},
                        {"n", 2.0}, {"frac", 2.5}, {"huge", 1e300}, {"text", std::string("42")}, {"i", std::int64_t{5}}});
    EXPECT_TRUE(config.GetBool("t"));
    EXPECT_FALSE(config.GetBool("zero"));
    EXPECT_FALSE(config.GetBool("word"));
    EXPECT_TRUE(config.GetBool("n"));
    EXPECT_EQ(config.GetLong("n"), 2);
    EXPECT_EQ(config.GetLong("frac"), 0);
    EXPECT_EQ(config.GetLong("huge"), 0);
    EXPECT_EQ(config.GetLong("text"), 42);
    EXPECT_EQ(config.GetDouble("i"), 5.0);
    EXPECT_EQ(config.GetString("i"), "5");
}

}  // namespace
}  // namespace platform
