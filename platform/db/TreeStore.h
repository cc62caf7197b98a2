#pragma once
// A JSON tree kept in SQLite, one row per node. Shared by the embedded backend and the emulator so
// that both normalise, order and answer alike.
//
// Every call is one SQLite transaction and calls are serialised by the store's own lock, so one
// store may serve several clients or server threads. Values handed to writes must already have
// passed WriteProblem().
#include "platform/db/Path.h"
#include "platform/db/Value.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::db {

struct StoreRead {
    bool ok = false;
    Value value;  // null when the node is absent
    std::string error;
};

struct StoreWrite {
    bool ok = false;
    bool written = false;
    Value before;  // the node before the call
    Value after;   // the node as stored afterwards
    std::string error;
};

struct StoreOpen;

class TreeStore {
public:
    // A file store (WAL, synchronous=NORMAL). A damaged file (not a database, corrupt, failing
    // quick_check or holding the wrong table) is set aside as "<name>.damaged-<UTC>" with its -wal
    // and -shm, the three newest such sets kept, and a fresh store created. A file that is only
    // busy, locked, unreadable or from a newer schema is left alone and the open fails.
    static std::shared_ptr<TreeStore> OpenFile(const std::filesystem::path& file, std::string& error);
    // One store per file in this process, so clients on the same data folder queue on one lock
    // instead of fighting over SQLite's.
    static std::shared_ptr<TreeStore> OpenShared(const std::filesystem::path& file, std::string& error);
    static std::shared_ptr<TreeStore> OpenMemory(std::string& error);

    ~TreeStore();
    TreeStore(const TreeStore&) = delete;
    TreeStore& operator=(const TreeStore&) = delete;

    StoreRead Read(const Path& path);
    // The last `limit` children by the value of their member `child` (all when limit is 0), as an
    // object keyed by child key.
    StoreRead Query(const Path& path, std::string_view child, int limit);
    // Replaces the node; a value that normalises to null removes it. Missing ancestors become
    // objects (a scalar in the way is replaced); ancestors left empty are pruned.
    StoreWrite Write(const Path& path, const Value& value);
    // Reads the node and lets `decide` choose what to write, all inside one immediate transaction:
    // nobody else can write in between. `decide` returning none writes nothing.
    StoreWrite Update(const Path& path, const std::function<std::optional<Value>(const Value& current)>& decide);

    bool Empty();

private:
    TreeStore() = default;
    friend struct StoreOpen;

    bool Prepare(std::string& error);
    bool Exec(const char* sql, std::string& error);
    bool ReadLocked(const std::string& key, Value& out, std::string& error);
    bool WriteLocked(const Path& path, const Value& value, std::string& error);
    std::string SqlError() const;

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* selectSubtree_ = nullptr;
    sqlite3_stmt* selectAll_ = nullptr;
    sqlite3_stmt* deleteSubtree_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* ensureContainer_ = nullptr;
    sqlite3_stmt* selectKind_ = nullptr;
    sqlite3_stmt* hasChildren_ = nullptr;
    sqlite3_stmt* rootHasChildren_ = nullptr;
    sqlite3_stmt* deleteOne_ = nullptr;
};

}  // namespace platform::db
