// What only the embedded backend does: its file in the data folder, damage recovery, the seed and
// the deterministic pump.
#include "DbTestSupport.h"

#include "platform/db/EmbeddedBackend.h"

#include "engine/log/Log.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <fstream>

namespace platform::db::testing {
namespace {

namespace fs = std::filesystem;

// Runs clients on an embedded SQLite store in temporary folders and checks what ends up on disk as
// well as what the calls return. Tests plant a file, seed or earlier write, create a client over
// that folder, then await tasks or pump callbacks by hand. The folder is the shared state: a later
// client on the same folder sees what an earlier one stored. Planting therefore has to come before
// the client is created.
DbConfig EmbeddedConfig(const fs::path& folder) {
    DbConfig c;
    c.dataFolder = folder;
    return c;
}

// Directory order is unspecified, so callers check the count before using an element. A missing
// folder makes the iterator throw.
std::vector<fs::path> SetAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("db.sqlite3.damaged-", 0) == 0) found.push_back(e.path());
    return found;
}

// Binary mode keeps every byte for exact comparison. A file that can't be opened gives an empty
// string.
std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Opening creates the file if it is absent, so this can also plant a new database. It returns void
// because ASSERT_EQ needs that, and a failed ASSERT_EQ leaves only this helper, not the calling
// test.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(EmbeddedBackend, ADamagedStoreIsSetAsideAndACleanOneStarts) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> plant;
    };
    // The first two cases aren't SQLite files at all. The third is a valid database at version 1
    // whose node table has a foreign layout, so a readable file with a plausible version must
    // still count as damaged.
    const Case cases[] = {
        {"random bytes", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << std::string(8192, '\xA5'); }},
        {"a text file", [](const fs::path& f) { std::ofstream(f) << "player progress, definitely not SQLite\n"; }},
        {"a foreign table", [](const fs::path& f) { RunSql(f, "CREATE TABLE node (id INTEGER); PRAGMA user_version = 1;"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder per case keeps the set-aside count from carrying over.
        TempFolder folder;
        const auto file = folder.Path() / EmbeddedBackend::kFileName;
        c.plant(file);
        // Taken before the client exists, because recovery moves this file away and starts another
        // under the same name.
        const std::string planted = FileText(file);
        engine::LogCapture log;
        {
            auto client = DbClient::Create(EmbeddedConfig(folder.Path()));
            auto read = Await(*client, client->ReadTask(Path::Fixed("a")));
            EXPECT_EQ(read.status, DbStatus::Ok) << read.detail;
            EXPECT_EQ(Await(*client, client->WriteTask(Path::Fixed("a"), Value(1))).status, DbStatus::Ok);
        }
        EXPECT_TRUE(log.Contains("damaged"));
        const auto aside = SetAside(folder.Path());
        // Fatal on purpose: aside[0] below needs an element.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(FileText(aside[0]) == planted) << "the set-aside file must be byte-identical";
        // The fresh store holds what was written after the recovery, and opens clean next time.
        auto again = DbClient::Create(EmbeddedConfig(folder.Path()));
        EXPECT_EQ(Await(*again, again->ReadTask(Path::Fixed("a"))).snapshot.json, "1");
        // Still one: a second recovery would have added another file and lost the value 1.
        EXPECT_EQ(SetAside(folder.Path()).size(), 1u);
    }
}

TEST(EmbeddedBackend, AStoreFromANewerBuildIsLeftAlone) {
    TempFolder folder;
    const auto file = folder.Path() / EmbeddedBackend::kFileName;
    // Version 2 is the only difference from an empty database, and it must lead to refusal, not
    // recovery. The client is still created; the refusal shows up as the read's status.
    RunSql(file, "PRAGMA user_version = 2;");
    auto client = DbClient::Create(EmbeddedConfig(folder.Path()));
    auto read = Await(*client, client->ReadTask(Path::Fixed("a")));
    EXPECT_EQ(read.status, DbStatus::Unavailable);
    EXPECT_TRUE(SetAside(folder.Path()).empty());
    EXPECT_TRUE(fs::exists(file));
}

TEST(EmbeddedBackend, TheSeedFillsOnlyAnEmptyStore) {
    TempFolder folder;
    DbConfig config = EmbeddedConfig(folder.Path());
    config.seedFile = fs::path(GAME_CONTENT_DIR) / "online" / "seed.json";
    {
        auto client = DbClient::Create(config);
        EXPECT_EQ(Await(*client, client->ReadTask(Path::Fixed("ArenaVer3/activate"))).snapshot.json, "true");
        auto info = Await(*client, client->ReadTask(Path::Fixed("ArenaVer3/rankDatas/Rank10/info")));
        EXPECT_EQ(info.snapshot.json, R"({"duration":24,"lastRoom":0})");
        // The seed says true, so storing false makes a repeated seeding visible: the second client
        // would read true again.
        EXPECT_EQ(Await(*client, client->WriteTask(Path::Fixed("ArenaVer3/activate"), Value(false))).status, DbStatus::Ok);
    }
    auto client = DbClient::Create(config);
    EXPECT_EQ(Await(*client, client->ReadTask(Path::Fixed("ArenaVer3/activate"))).snapshot.json, "false");

    // A seed that isn't a valid tree is logged and left out; the store still works.
    TempFolder other;
    // The temporary stream closes at the end of this statement, so the seed is fully on disk
    // before the client is created.
    std::ofstream(other.Path() / "bad-seed.json") << R"({"a.b": 1})";
    DbConfig bad = EmbeddedConfig(other.Path());
    bad.seedFile = other.Path() / "bad-seed.json";
    engine::LogCapture log;
    auto unseeded = DbClient::Create(bad);
    auto root = Await(*unseeded, unseeded->ReadTask(Path::Root()));
    EXPECT_EQ(root.status, DbStatus::Ok);
    // Reading the root shows that no part of the rejected seed was stored.
    EXPECT_EQ(root.snapshot.json, "null");
    EXPECT_TRUE(log.Contains("seed"));
}

TEST(EmbeddedBackend, DeterministicAnswersLandExactlyOneFrameLater) {
    TempFolder folder;
    DbConfig config = EmbeddedConfig(folder.Path());
    config.deterministic = true;
    auto client = DbClient::Create(config);
    std::vector<int> landedInFrame;
    // Callbacks capture this by reference and record its value when they run. An answer delivered
    // while requests are still being queued would record 0.
    int frame = 0;
    for (int i = 0; i < 20; ++i)
        client->Write(Path::Fixed("d").Child(std::to_string(i)), Value(i), [&](const WriteResult&) { landedInFrame.push_back(frame); });
    client->Read(Path::Fixed("d"), [&](const ReadResult&) {
        landedInFrame.push_back(frame);
        // Started during frame 1's pump: answered in frame 2's.
        client->Read(Path::Fixed("d"), [&](const ReadResult&) { landedInFrame.push_back(frame); });
    });
    // The loop reuses the captured counter, so each callback sees the number of the pump
    // delivering it. The third pump gives a late or repeated answer a chance to show up in the
    // count.
    for (frame = 1; frame <= 3; ++frame) client->Pump();
    // 20 writes, the outer read and the nested read make 22. Indexes 0 to 20 land in frame 1, and
    // index 21, the nested read, in frame 2.
    ASSERT_EQ(landedInFrame.size(), 22u);
    for (std::size_t i = 0; i < 21; ++i) EXPECT_EQ(landedInFrame[i], 1);
    EXPECT_EQ(landedInFrame[21], 2);
}

TEST(EmbeddedBackend, ClientsOnOneFolderShareOneStore) {
    TempFolder folder;
    auto a = DbClient::Create(EmbeddedConfig(folder.Path()));
    auto b = DbClient::Create(EmbeddedConfig(folder.Path()));
    // Both clients are already open, so b must see a write made after its own creation.
    ASSERT_EQ(Await(*a, a->WriteTask(Path::Fixed("shared"), Value("x"))).status, DbStatus::Ok);
    EXPECT_EQ(Await(*b, b->ReadTask(Path::Fixed("shared"))).snapshot.json, "\"x\"");
    EXPECT_TRUE(fs::exists(folder.Path() / EmbeddedBackend::kFileName));
}

}  // namespace
}  // namespace platform::db::testing
