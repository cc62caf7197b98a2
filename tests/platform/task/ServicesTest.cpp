/*
 * Drives the platform services frame by frame and checks when callbacks run, what reaches disk and
 * what is left after exit. The Services tests build their object on a scratch folder, start some
 * work and then call BeginFrame, which is where waiting answers are delivered. Tests of stored
 * data end the first run and open the same folder again, so they see only what was kept. The
 * Device and UrlOpener tests need no frames: they pass in settings, an environment lookup or
 * addresses and check the direct result.
 */
#include "platform/task/Services.h"

#include "platform/app/DataFolder.h"
#include "platform/app/Device.h"
#include "platform/app/Permissions.h"
#include "platform/app/UrlOpener.h"
#include "platform/common/ClosedPort.h"
#include "platform/common/ScratchFolder.h"
#include "platform/db/DbClient.h"
#include "platform/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace platform {
namespace {

TEST(Services, PumpsRunInStageOrderOncePerFrame) {
    testing::ScratchFolder dir;
    auto services = Services::ForTests(dir.Path());
    std::vector<std::string> order;
    // Pumps are added out of stage order on purpose: Ads comes first here but runs last. Within
    // one stage the order of adding decides, so db1 runs before db2.
    services->AddPump(PumpStage::Ads, "late", [&] { order.push_back("ads"); });
    services->AddPump(PumpStage::Database, "db1", [&] { order.push_back("db1"); });
    services->AddPump(PumpStage::Tasks, "tasks", [&] { order.push_back("tasks"); });
    int id = services->AddPump(PumpStage::Database, "db2", [&] { order.push_back("db2"); });
    services->AddPump(PumpStage::Http, "http", [&] {
        // By the time this pump runs, db2 has already had its turn in the same frame. It is
        // therefore in the first list and missing from the second.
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
        // No frame has begun yet, so this write is made outside the frame loop. The first
        // BeginFrame switches the store into the loop, and the next write belongs to a frame.
        services->Prefs().SetInt("before.loop", 1);
        services->BeginFrame(1.0 / 60);
        EXPECT_TRUE(services->Prefs().InFrameLoop());
        services->Prefs().SetInt("in.frame", 2);
        services->EndFrame();
        services->OnExit();
        EXPECT_FALSE(services->Prefs().InFrameLoop());
        // Equal numbers mean that nothing handed off is still waiting to be committed once OnExit
        // returns.
        EXPECT_EQ(services->Prefs().CommittedThrough(), services->Prefs().LastHandOff());
    }
    // The services are destroyed before this open, so both values must come from the file and not
    // from memory.
    auto prefs = Preferences::Open(*DataFolder::Open(dir.Path()));
    EXPECT_EQ(prefs->GetInt("before.loop", 0), 1);
    EXPECT_EQ(prefs->GetInt("in.frame", 0), 2);
}

TEST(Services, ASecondProcessOnTheFolderIsTurnedAway) {
    testing::ScratchFolder dir;
    auto first = Services::ForTests(dir.Path());
    ASSERT_TRUE(first);
    // Opening the folder a second time succeeds; it is the lock that is refused. The first
    // Services object holds it for as long as it lives, and the refusal shows even within one
    // process, so no fork is needed.
    auto folder = DataFolder::Open(dir.Path());
    std::string why;
    EXPECT_FALSE(InstanceLock::Acquire(*folder, &why));
    EXPECT_EQ(why, "data folder in use");
}

TEST(Services, TheDatabaseAnswersInTheNextFrameAndKeepsWhatWasQueuedAtExit) {
    testing::ScratchFolder dir;
    const auto path = db::Path::Fixed("scores/best");
    {
        auto services = Services::ForTests(dir.Path());
        std::vector<std::string> answers;
        // The read is queued right behind the write without waiting for it. Answers come in the
        // order of the calls, so the read already sees 7.
        services->Database().Write(path, db::Value(7), [&](const db::WriteResult& r) {
            answers.push_back("write " + std::string(db::ToString(r.status)));
        });
        services->Database().Read(path, [&](const db::ReadResult& r) { answers.push_back("read " + r.snapshot.json); });
        EXPECT_TRUE(answers.empty()) << "never inside the starting call";
        services->BeginFrame(1.0 / 60);
        EXPECT_EQ(answers, (std::vector<std::string>{"write Ok", "read 7"}));

        // Queued when the run ends: it still lands, but nothing calls back into the ended run.
        bool called = false;
        services->Database().Write(path, db::Value(8), [&](const db::WriteResult&) { called = true; });
        services->OnExit();
        EXPECT_FALSE(called);
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "db.sqlite3")) << "the store lives in the data folder";
    auto again = Services::ForTests(dir.Path());
    std::string stored;
    // The answer is written into a local by reference, so the frame that delivers it must run
    // before the local is checked.
    again->Database().Read(path, [&](const db::ReadResult& r) { stored = r.snapshot.json; });
    again->BeginFrame(1.0 / 60);
    EXPECT_EQ(stored, "8");
}

TEST(Services, TheDatabaseFollowsItsSettings) {
    const testing::ClosedPort closed;
    // A set of settings and the answer a read should then give. A seed file answers with data, a
    // local port that can't be reached gives Network, and a plain http address on another host or
    // an unknown backend gives Unavailable. Failed reads carry the JSON text "null".
    struct Case {
        std::vector<std::pair<std::string, std::string>> settings;
        db::DbStatus status;
        std::string json;
    };
    const Case cases[] = {
        {{{"db.seed", std::string(GAME_CONTENT_DIR) + "/online/seed.json"}}, db::DbStatus::Ok, "true"},
        {{{"db.backend", "rest"}, {"db.url", "http://127.0.0.1:" + std::to_string(closed.Port())}},
         db::DbStatus::Network, "null"},
        {{{"db.backend", "rest"}, {"db.url", "http://example.com"}}, db::DbStatus::Unavailable, "null"},
        {{{"db.backend", "cloud"}}, db::DbStatus::Unavailable, "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings.back().second);
        testing::ScratchFolder dir;
        auto services = Services::ForTests(dir.Path(), c.settings);
        std::optional<db::ReadResult> read;
        services->Database().Read(db::Path::Fixed("ArenaVer3/activate"), [&](const db::ReadResult& r) { read = r; });
        // Network answers come whenever the worker is done, so run frames until then.
        for (int frame = 0; frame < 100000 && !read; ++frame) {
            services->BeginFrame(1.0 / 60);
            if (!read) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Must stop the test here, because the lines below dereference the optional.
        ASSERT_TRUE(read);
        EXPECT_EQ(read->status, c.status) << read->detail;
        EXPECT_EQ(read->snapshot.json, c.json);
    }
}

TEST(Services, PermissionAnswersComeNextFrame) {
    testing::ScratchFolder dir;
    auto services = Services::ForTests(dir.Path());
    // Permissions posts its answers to the services' task queue, so BeginFrame is what delivers
    // them.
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
    // LC_ALL goes before LANG, and so does LC_MESSAGES. The encoding suffix is dropped and the
    // region is put in capitals, so "pt_br" gives "pt" and "BR". C, POSIX or no variable at all
    // means English without a region, while an unlisted language keeps its code and is named
    // "Unknown".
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
        // The lookup is passed in, so the locale of the machine running the tests has no
        // influence.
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
    // A new Device on the same folder gives the same id, so it comes from the stored file and not
    // from the object.
    EXPECT_EQ(Device(PlatformSettings{}, folder).UniqueId(), id) << "kept in the data folder";
    // Content that isn't a well-formed id is replaced by a new id, not returned or treated as an
    // error.
    testing::WriteAll(dir / "install-id", "not an id");
    std::string replaced = Device(PlatformSettings{}, folder).UniqueId();
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_NE(replaced, id);
    EXPECT_EQ(device.Name(), "n/a") << "never the host or login name";

    PlatformSettings none;
    // The setting wins over the folder, which still holds a valid id at this point.
    none.Override("device.id", "none");
    EXPECT_EQ(Device(none, folder).UniqueId(), "n/a");
}

TEST(UrlOpener, OnlyPlainWebAddressesAreOpened) {
    UrlOpener opener(false);
    // Each entry breaks one rule: a scheme other than http or https, a space or line break inside,
    // a leading dash that a command could take for an option, a user name before the host, or no
    // text at all.
    const char* refused[] = {"javascript:alert(1)", "file:///etc/passwd", "http://a b", "https://x\n",
                             "--help", "https://user@host/", "ftp://host/", ""};
    for (const char* url : refused) EXPECT_FALSE(opener.Open(url)) << url;
    // The form is fine here; only the length, 20 + 2100 = 2120 characters, gets it refused.
    EXPECT_FALSE(opener.Open("https://example.com/" + std::string(2100, 'a')));
    EXPECT_TRUE(opener.Open("https://example.com/page?x=1"));
    // The list holds just the accepted address, so the refused ones left no entry.
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.com/page?x=1"});
}

}  // namespace
}  // namespace platform
