// What the store does with a file it can't trust: set it aside and start clean, or, when the
// file may still be good (locked, newer, unreachable), leave it alone and run from memory.
#include "platform/prefs/Preferences.h"

#include "engine/log/Log.h"
#include "platform/common/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace platform {
namespace {

using testing::ReadAll;
using testing::ScratchFolder;
using testing::WriteAll;

std::unique_ptr<Preferences> OpenIn(const ScratchFolder& dir) { return Preferences::Open(*DataFolder::Open(dir.Path())); }

// The seed fixes the content, so a failing case fails with the same bytes on the next run.
std::string RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(n, '\0');
    for (auto& b : bytes) b = static_cast<char>(random());
    return bytes;
}

// A store with enough rows to span many pages, closed cleanly (log folded in).
std::string ValidStore(const ScratchFolder& dir) {
    {
        auto prefs = OpenIn(dir);
        // The frame loop batches the 400 writes instead of making each one durable by itself. The
        // values alone take 400 × 40 = 16,000 bytes, nearly four pages of 4096, so cutting or
        // blanking one page leaves others around it.
        prefs->SetFrameLoop(true);
        for (int i = 0; i < 400; ++i) prefs->SetString("key" + std::to_string(i), std::string(40, 'v'));
        prefs->SetFrameLoop(false);
    }
    // The store must be destroyed before this read. While it is open, recent commits may still be
    // in the log and missing from the main file.
    return ReadAll(dir / "prefs.sqlite3");
}

// Changes a file through SQLite directly, behind the store's back. It returns void because
// ASSERT_EQ leaves the function with a bare return.
void Exec(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<std::string> SetAsideNames(const ScratchFolder& dir) {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        auto name = entry.path().filename().string();
        if (name.find(".damaged-") != std::string::npos) names.push_back(name);
    }
    // Directory order is unspecified. Sorting puts a name before the same name with "-wal" added,
    // so the first entry is the main file whenever both were moved.
    std::sort(names.begin(), names.end());
    return names;
}

// One kind of damage. The string that plant returns is compared with the file set aside, so it
// must be exactly what was left on disk.
struct DamageCase {
    const char* name;
    // Plants the damaged file; gives the bytes expected to be set aside.
    std::function<std::string(const ScratchFolder&)> plant;
    // Also plants a log of random bytes beside the file, to check that the two are moved together.
    bool withWal = false;
};

TEST(PrefsDamage, ADamagedFileIsSetAsideAndTheGameStartsClean) {
    const DamageCase cases[] = {
        {"empty file", [](const ScratchFolder& d) { WriteAll(d / "prefs.sqlite3", ""); return std::string(); }},
        {"random bytes",
         [](const ScratchFolder& d) {
             auto bytes = RandomBytes(8192, 7);
             WriteAll(d / "prefs.sqlite3", bytes);
             return bytes;
         },
         true},
        {"a text file",
         [](const ScratchFolder& d) {
             std::string text;
             // 200 lines of 15 bytes make 3000 bytes, less than one page of 4096.
             for (int i = 0; i < 200; ++i) text += "not a database\n";
             WriteAll(d / "prefs.sqlite3", text);
             return text;
         }},
        {"the first 4 KiB only",
         [](const ScratchFolder& d) {
             // The first page keeps a valid header and the schema, but the pages they refer to are
             // gone. A check of the header alone would accept this file.
             auto bytes = ValidStore(d).substr(0, 4096);
             WriteAll(d / "prefs.sqlite3", bytes);
             return bytes;
         }},
        {"overwritten header",
         [](const ScratchFolder& d) {
             auto bytes = ValidStore(d);
             // The SQLite header is the first 100 bytes. Everything after it is left as it was.
             std::fill(bytes.begin(), bytes.begin() + 100, 'X');
             WriteAll(d / "prefs.sqlite3", bytes);
             return bytes;
         }},
        {"a zeroed page in the middle",
         [](const ScratchFolder& d) {
             auto bytes = ValidStore(d);
             // Picks a whole page by integer division. A file of 32,768 bytes has 8 pages, so page
             // 4 is blanked, bytes 16,384 to 20,479, and the header stays readable.
             std::size_t page = bytes.size() / 4096 / 2;
             std::fill(bytes.begin() + static_cast<long>(page * 4096), bytes.begin() + static_cast<long>((page + 1) * 4096),
                       '\0');
             WriteAll(d / "prefs.sqlite3", bytes);
             return bytes;
         }},
        {"a prefs table of the wrong shape",
         [](const ScratchFolder& d) {
             // This is a sound SQLite file, so only its columns give it away. Version 1 keeps it
             // apart from the newer-build case, which uses version 2 and must be left alone.
             Exec(d / "prefs.sqlite3", "CREATE TABLE prefs(name TEXT, data BLOB); PRAGMA user_version = 1;");
             return ReadAll(d / "prefs.sqlite3");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder dir;
        std::string planted = c.plant(dir);
        std::string wal = RandomBytes(5000, 11);
        if (c.withWal) WriteAll(dir / "prefs.sqlite3-wal", wal);

        // The capture has to exist before the store opens, because the warning is logged during
        // opening.
        engine::LogCapture log;
        auto prefs = OpenIn(dir);
        ASSERT_EQ(prefs->State().kind, OpenState::Kind::RecoveredFromDamage) << prefs->State().reason;
        EXPECT_FALSE(prefs->Has("key1")) << "starts with defaults";
        auto names = SetAsideNames(dir);
        ASSERT_FALSE(names.empty());
        // The state reports the name the damaged file was given, so a caller can find it again.
        EXPECT_EQ(names[0], prefs->State().name);
        EXPECT_EQ(ReadAll(dir / names[0]), planted) << "set aside byte-identical";
        if (c.withWal) {
            EXPECT_EQ(ReadAll(dir / (names[0] + "-wal")), wal) << "the log moves with its file";
        }
        // One warning covers the whole recovery, even when a log is moved along with the file.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(prefs->State().reason));
        prefs->SetInt("after", 1);
        // Closing the store first makes the next open read from disk what was written after the
        // recovery.
        prefs.reset();

        prefs = OpenIn(dir);
        EXPECT_EQ(prefs->State().kind, OpenState::Kind::Clean);
        EXPECT_EQ(prefs->GetInt("after", 0), 1) << "new writes persist";
        // The count is compared with the first start's rather than with 1, since a case with a log
        // sets aside more than one file.
        EXPECT_EQ(SetAsideNames(dir).size(), names.size()) << "a second start sets nothing aside";
    }
}

TEST(PrefsDamage, AnOrphanLogIsSetAsideBeforeOpening) {
    ScratchFolder dir;
    std::string wal = RandomBytes(4000, 3);
    // Only the log exists, with no database beside it. The start therefore counts as Created, not
    // as a recovery, yet the log is kept under a new name rather than deleted.
    WriteAll(dir / "prefs.sqlite3-wal", wal);
    auto prefs = OpenIn(dir);
    EXPECT_EQ(prefs->State().kind, OpenState::Kind::Created);
    auto names = SetAsideNames(dir);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(ReadAll(dir / names[0]), wal);
    prefs->SetInt("a", 1);
    prefs.reset();
    EXPECT_EQ(OpenIn(dir)->GetInt("a", 0), 1);
}

TEST(PrefsDamage, AFirstStartCutShortLeavesNothingToSetAside) {
    // What a kill during the very first start leaves behind: the store half-built under its
    // temporary name, with its journal.
    ScratchFolder dir;
    // There is no file under the final name, so nothing a player had saved can be lost. The
    // leftovers are cleared away without being kept as damaged.
    WriteAll(dir / "prefs.sqlite3.new", RandomBytes(4096, 5));
    WriteAll(dir / "prefs.sqlite3.new-journal", RandomBytes(512, 6));
    auto prefs = OpenIn(dir);
    EXPECT_EQ(prefs->State().kind, OpenState::Kind::Created) << prefs->State().reason;
    EXPECT_TRUE(SetAsideNames(dir).empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite3.new"));
    prefs->SetInt("a", 1);
    prefs.reset();
    prefs = OpenIn(dir);
    EXPECT_EQ(prefs->State().kind, OpenState::Kind::Clean);
    EXPECT_EQ(prefs->GetInt("a", 0), 1);
}

TEST(PrefsDamage, AStaleLogOfAnotherStoreNeverMixesIn) {
    ScratchFolder mine, other;
    ValidStore(mine);
    {
        // Leave the other store's last commits in its log by copying it while still open.
        auto prefs = OpenIn(other);
        prefs->SetFrameLoop(true);
        for (int i = 0; i < 50; ++i) prefs->SetString("other" + std::to_string(i), "x");
        prefs->EndFrame();
        // Flush makes sure the commits are written before the copy. The copy must also come before
        // this store closes, since closing the last connection normally folds the log in and
        // removes it.
        prefs->Flush();
        std::filesystem::copy_file(other / "prefs.sqlite3-wal", mine / "prefs.sqlite3-wal");
    }
    auto prefs = OpenIn(mine);
    // The first and the last key stand for all 400 rows.
    bool mine400 = prefs->Has("key0") && prefs->Has("key399");
    bool others = prefs->Has("other0");
    // Two results are accepted: a recovery that starts empty, or exactly one store's data. Rows
    // from both stores together, or a normal open with neither, fail.
    if (prefs->State().kind == OpenState::Kind::RecoveredFromDamage) {
        EXPECT_FALSE(mine400 || others);
    } else {
        EXPECT_FALSE(mine400 && others) << "a mixture of two stores";
        EXPECT_TRUE(mine400 || others);
    }
}

TEST(PrefsDamage, AFileThatMayStillBeGoodIsLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(const ScratchFolder&)> plant;
    };
    // Set only by the locked case and still null for the others, so the clean-up at the end of the
    // loop runs for that case alone.
    sqlite3* holder = nullptr;
    const Case cases[] = {
        {"made by a newer build",
         [](const ScratchFolder& d) {
             ValidStore(d);
             Exec(d / "prefs.sqlite3", "PRAGMA user_version = 2;");
         }},
        {"a directory in place of the file",
         [](const ScratchFolder& d) { std::filesystem::create_directory(d / "prefs.sqlite3"); }},
        {"locked by another writer",
         [&holder](const ScratchFolder& d) {
             ValidStore(d);
             // With a rollback journal, an exclusive transaction shuts out readers as well. In
             // write-ahead mode readers could still get in, and the store would not find the file
             // locked.
             Exec(d / "prefs.sqlite3", "PRAGMA journal_mode = DELETE;");
             sqlite3_open((d / "prefs.sqlite3").c_str(), &holder);
             // The delete is never committed. The later ROLLBACK brings the rows back, which the
             // check for key0 relies on.
             sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM prefs;", nullptr,
                          nullptr, nullptr);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder dir;
        c.plant(dir);
        engine::LogCapture log;
        auto prefs = OpenIn(dir);
        EXPECT_EQ(prefs->State().kind, OpenState::Kind::MemoryOnly);
        EXPECT_TRUE(SetAsideNames(dir).empty()) << "nothing renamed";
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
        prefs->SetInt("x", 1);
        EXPECT_EQ(prefs->GetInt("x", 0), 1) << "memory stays authoritative";
        // The memory-only store goes away before the lock is released, so the reopening below is a
        // fresh start and not the same object recovering.
        prefs.reset();
        if (holder) {
            sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(holder);
            holder = nullptr;
            prefs = OpenIn(dir);
            EXPECT_EQ(prefs->State().kind, OpenState::Kind::Clean) << "the next start tries again";
            EXPECT_TRUE(prefs->Has("key0"));
        }
    }
}

}  // namespace
}  // namespace platform
