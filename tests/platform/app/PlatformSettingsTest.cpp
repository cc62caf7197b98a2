/*
 * Checks how settings are gathered from a content file, a private data file, the environment and
 * the command line, each overriding the ones before it. A small fixture supplies two scratch
 * folders and a map that stands for the environment, so the real one is never read. Sources packs
 * these up, Load turns them into settings, and the tests look at the values, their origin and the
 * logged warnings.
 */
#include "platform/app/PlatformSettings.h"

#include "engine/log/Log.h"
#include "platform/common/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <map>

namespace platform {
namespace {

using testing::ScratchFolder;
using testing::WriteAll;

struct Fixture {
    ScratchFolder content, data;
    std::map<std::string, std::string> env;

    SettingsSources Sources(std::vector<std::string> commandLine = {}) {
        SettingsSources s;
        s.contentFile = content / "platform.json";
        s.dataDir = data.Path();
        s.commandLine = std::move(commandLine);
        // Looks in the fixture's map at each call, so variables set after Sources returns still
        // count in a later Load. It captures this, so the fixture must outlive the sources.
        s.environment = [this](const std::string& name) -> std::optional<std::string> {
            auto it = env.find(name);
            if (it == env.end()) return std::nullopt;
            return it->second;
        };
        return s;
    }
    // The default mode lets only the owner read the file; chmod sets it explicitly, whatever the
    // process umask is.
    void DataFile(const std::string& text, mode_t mode = 0600) {
        WriteAll(data / "settings.json", text);
        ::chmod((data / "settings.json").c_str(), mode);
    }
};

TEST(PlatformSettings, LaterSourcesWinInOrder) {
    Fixture f;
    // Each key is present in one more source than the last: the host in one, the port in two, the
    // provider in three, the device name in all four.
    WriteAll(f.content / "platform.json",
             R"({"time.host": "content", "time.port": 13, "ads.provider": "content", "device.name": "content"})");
    f.DataFile(R"({"time.port": 1300, "ads.provider": "data", "device.name": "data"})");
    f.env["GAME_ADS_PROVIDER"] = "env";
    f.env["GAME_DEVICE_NAME"] = "env";
    auto settings = PlatformSettings::Load(f.Sources({"device.name=cli"}));
    EXPECT_EQ(settings.String("time.host"), "content");
    EXPECT_EQ(settings.Int("time.port", 0, 1, 65535), 1300);
    EXPECT_EQ(settings.String("ads.provider"), "env");
    EXPECT_EQ(settings.String("device.name"), "cli");
    EXPECT_EQ(settings.Origin("device.name"), SettingOrigin::CommandLine);
    // The variable name is the key in capitals, with dots turned into underscores and GAME_ in
    // front.
    EXPECT_EQ(PlatformSettings::EnvironmentName("http.connect_timeout_ms"), "GAME_HTTP_CONNECT_TIMEOUT_MS");
}

TEST(PlatformSettings, SecretsComeOnlyFromThePrivateFileOrTheEnvironment) {
    const std::string secret = "s3cr3t-value-123";
    {
        Fixture f;
        WriteAll(f.content / "platform.json", R"({"db.token": ")" + secret + R"("})");
        engine::LogCapture log;
        auto settings = PlatformSettings::Load(f.Sources({"dev.access_code=" + secret}));
        EXPECT_FALSE(settings.Has("db.token")) << "a committed file holds no secret";
        EXPECT_FALSE(settings.Has("dev.access_code")) << "a command line is readable by other users";
        // One warning for each refused secret, the one in the content file and the one on the
        // command line.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
        EXPECT_FALSE(log.Contains(secret)) << "a secret is never logged";
    }
    {
        Fixture f;
        f.DataFile(R"({"db.token": ")" + secret + R"("})");
        f.env["GAME_DEV_ACCESS_CODE"] = "from-env";
        auto settings = PlatformSettings::Load(f.Sources());
        EXPECT_EQ(settings.String("db.token"), secret);
        EXPECT_EQ(settings.String("dev.access_code"), "from-env");
        for (auto& [key, value] : settings.Describe()) EXPECT_NE(value, secret) << key;
    }
    {
        Fixture f;
        // Mode 0644 costs the file only its secret; the ordinary key beside it is still read.
        f.DataFile(R"({"db.token": ")" + secret + R"(", "device.name": "kept"})", 0644);
        engine::LogCapture log;
        auto settings = PlatformSettings::Load(f.Sources());
        EXPECT_FALSE(settings.Has("db.token")) << "a file other users can read is no place for a credential";
        EXPECT_EQ(settings.String("device.name"), "kept");
        EXPECT_TRUE(log.Contains("readable by other users"));
    }
}

TEST(PlatformSettings, BadSourcesAndValuesFallBack) {
    Fixture f;
    WriteAll(f.content / "platform.json", "{ not json");
    f.DataFile(R"({"http.read_timeout_ms": "soon", "time.deadline_ms": 999999, "ads.test.no_fill": "maybe"})");
    engine::LogCapture log;
    // The first argument has no equals sign and the second has no key.
    auto settings = PlatformSettings::Load(f.Sources({"novalue", "=x"}));
    // Text that is no number gives the default of 10000, whereas the number 999999 below is pulled
    // to the upper bound of 10000 and not to its default of 3000.
    EXPECT_EQ(settings.Int("http.read_timeout_ms", 10000, 1, 600000), 10000);
    EXPECT_EQ(settings.Int("time.deadline_ms", 3000, 1, 10000), 10000) << "clamped";
    EXPECT_FALSE(settings.Bool("ads.test.no_fill", false));
    // Counted after the reads, so warnings raised while a value is fetched are included as well.
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 5);
}

TEST(PlatformSettings, TheDataFolderFollowsTheMostSpecificSource) {
    Fixture f;
    auto sources = f.Sources();
    // The explicit folder would beat every other source, so it is removed here and put back as the
    // last step.
    sources.dataDir.reset();
    sources.contentFile = f.content / "none.json";
    f.env["HOME"] = "/home/player";
    EXPECT_EQ(PlatformSettings::Load(sources).DataFolderPath(), "/home/player/.local/share/game");
    // A relative XDG_DATA_HOME is ignored, so the path still starts from HOME; only the
    // application id changes it.
    f.env["XDG_DATA_HOME"] = "relative/ignored";
    f.env["GAME_APP_ID"] = "org.example.app";
    EXPECT_EQ(PlatformSettings::Load(sources).DataFolderPath(), "/home/player/.local/share/org.example.app");
    f.env["XDG_DATA_HOME"] = "/xdg";
    EXPECT_EQ(PlatformSettings::Load(sources).DataFolderPath(), "/xdg/org.example.app");
    f.env["GAME_APP_ID"] = "../escape";
    EXPECT_EQ(PlatformSettings::Load(sources).DataFolderPath(), "/xdg/game") << "an invalid id can't name a path";
    // From here on the folder is named outright, so neither the application id nor the XDG path is
    // part of the result.
    f.env["GAME_DATA_DIR"] = "/from/env";
    EXPECT_EQ(PlatformSettings::Load(sources).DataFolderPath(), "/from/env");
    sources.commandLine = {"data.dir=/from/set"};
    EXPECT_EQ(PlatformSettings::Load(sources).DataFolderPath(), "/from/set");
    sources.dataDir = "/from/flag";
    EXPECT_EQ(PlatformSettings::Load(sources).DataFolderPath(), "/from/flag");
}

TEST(PlatformSettings, CommittedContentHoldsNoSecret) {
    for (auto& entry : std::filesystem::recursive_directory_iterator(GAME_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        // With exceptions turned off, a file that fails to parse gives a discarded value, which is
        // no object and is skipped like an array. The keys checked are those at the top level.
        auto doc = nlohmann::json::parse(testing::ReadAll(entry.path()), nullptr, false);
        if (!doc.is_object()) continue;
        for (auto& [key, value] : doc.items()) {
            EXPECT_FALSE(PlatformSettings::IsSecret(key)) << entry.path() << " holds " << key;
        }
    }
}

}  // namespace
}  // namespace platform
