#include "platform/task/Services.h"

#include "platform/app/DataFolder.h"
#include "platform/app/Device.h"
#include "platform/app/Permissions.h"
#include "platform/app/UrlOpener.h"
#include "platform/common/ScratchFolder.h"
#include "platform/prefs/Preferences.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Services, PumpsRunInStageOrderOncePerFrame) {
    testing::ScratchFolder dir;
    auto services = Services::ForTests(dir.Path());
    std::vector<std::string> order;
    services->AddPump(PumpStage::Ads, "late", [&] { order.push_back("ads"); });
    services->AddPump(PumpStage::Database, "db1", [&] { order.push_back("db1"); });
    services->AddPump(PumpStage::Tasks, "tasks", [&] { order.push_back("tasks"); });
    int id = services->AddPump(PumpStage::Database, "db2", [&] { order.push_back("db2"); });
    services->AddPump(PumpStage::Http, "http", [&] {
        order.push_back("http");
        services->RemovePump(id);  // takes effect next frame
    });
    services->BeginFrame(1.0 / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"db1", "db2", "http", "tasks", "ads"}));
    order.clear();
    services->BeginFrame(1.0 / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"db1", "http", "tasks", "ads"}));
}

TEST(Services, AFrameIsDurableWhenItEndsAndExitFlushes) {
    testing::ScratchFolder dir;
    {
        auto services = Services::ForTests(dir.Path());
        services->Prefs().SetInt("before.loop", 1);
        services->BeginFrame(1.0 / 60);
        EXPECT_TRUE(services->Prefs().InFrameLoop());
        services->Prefs().SetInt("in.frame", 2);
        services->EndFrame();
        services->OnExit();
        EXPECT_FALSE(services->Prefs().InFrameLoop());
        EXPECT_EQ(services->Prefs().CommittedThrough(), services->Prefs().LastHandOff());
    }
    auto prefs = Preferences::Open(*DataFolder::Open(dir.Path()));
    EXPECT_EQ(prefs->GetInt("before.loop", 0), 1);
    EXPECT_EQ(prefs->GetInt("in.frame", 0), 2);
}

TEST(Services, ASecondProcessOnTheFolderIsTurnedAway) {
    testing::ScratchFolder dir;
    auto first = Services::ForTests(dir.Path());
    ASSERT_TRUE(first);
    auto folder = DataFolder::Open(dir.Path());
    std::string why;
    EXPECT_FALSE(InstanceLock::Acquire(*folder, &why));
    EXPECT_EQ(why, "data folder in use");
}

TEST(Services, PermissionAnswersComeNextFrame) {
    testing::ScratchFolder dir;
    auto services = Services::ForTests(dir.Path());
    Permissions permissions(services->TaskQueue());
    std::optional<bool> granted;
    permissions.Request("notifications", [&](bool g) { granted = g; });
    EXPECT_FALSE(granted);
    services->BeginFrame(1.0 / 60);
    EXPECT_EQ(granted, true);
    EXPECT_TRUE(permissions.Has("notifications"));
}

TEST(Device, LocaleInstallIdAndName) {
    testing::ScratchFolder dir;
    auto folder = *DataFolder::Open(dir.Path());
    struct Case {
        std::map<std::string, std::string> env;
        std::string language, code, region;
    };
    const Case cases[] = {
        {{{"LANG", "fr_CA.UTF-8"}}, "French", "fr", "CA"},
        {{{"LC_ALL", "de_AT.UTF-8"}, {"LANG", "fr_CA.UTF-8"}}, "German", "de", "AT"},
        {{{"LC_MESSAGES", "pt_br"}, {"LANG", "fr_CA"}}, "Portuguese", "pt", "BR"},
        {{{"LANG", "C"}}, "English", "en", ""},
        {{{"LANG", "POSIX"}}, "English", "en", ""},
        {{}, "English", "en", ""},
        {{{"LANG", "xx_YY"}}, "Unknown", "xx", "YY"},
    };
    for (const auto& c : cases) {
        Device device(PlatformSettings{}, folder, [&](const std::string& n) -> std::optional<std::string> {
            auto it = c.env.find(n);
            return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
        EXPECT_EQ(device.SystemLanguage(), c.language);
        EXPECT_EQ(device.SystemLanguageCode(), c.code);
        EXPECT_EQ(device.Region(), c.region);
    }

    Device device(PlatformSettings{}, folder);
    std::string id = device.UniqueId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Device(PlatformSettings{}, folder).UniqueId(), id) << "kept in the data folder";
    testing::WriteAll(dir / "install-id", "not an id");
    std::string replaced = Device(PlatformSettings{}, folder).UniqueId();
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_NE(replaced, id);
    EXPECT_EQ(device.Name(), "n/a") << "never the host or login name";

    PlatformSettings none;
    none.Override("device.id", "none");
    EXPECT_EQ(Device(none, folder).UniqueId(), "n/a");
}

TEST(UrlOpener, OnlyPlainWebAddressesAreOpened) {
    UrlOpener opener(false);
    const char* refused[] = {"javascript:alert(1)", "file:///etc/passwd", "http://a b", "https://x\n",
                             "--help", "https://user@host/", "ftp://host/", ""};
    for (const char* url : refused) EXPECT_FALSE(opener.Open(url)) << url;
    EXPECT_FALSE(opener.Open("https://example.com/" + std::string(2100, 'a')));
    EXPECT_TRUE(opener.Open("https://example.com/page?x=1"));
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.com/page?x=1"});
}

}  // namespace
}  // namespace platform
