/*
 * Keeps a JSON tree in one SQLite table, one row per node, keyed by the node's slash-joined path.
 * A write flattens a value into rows, and a read gathers the rows of a subtree and rebuilds the
 * value from them. Opening checks the file, moves a damaged one aside, creates the schema and
 * prepares the statements that the methods share. The connection is opened without SQLite's own
 * mutex, so the public operations take mutex_ and the Locked helpers rely on their caller holding
 * it. Update runs read, decision, write and second read in one transaction, and Write goes through
 * it.
 */
#include "platform/db/TreeStore.h"

#include "platform/db/ValueOrder.h"

#include "engine/log/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <set>
#include <vector>

namespace platform::db {
namespace {

// These numbers are stored in the kind column, so changing one changes the meaning of existing
// stores. Containers must stay below kBool: ToValue and WriteLocked compare against it, and
// ensureContainer_ spells the same boundary as 2.
enum Kind { kObject = 0, kArray = 1, kBool = 2, kInt = 3, kDouble = 4, kString = 5 };

// STRICT with an ANY column keeps each value in the type it was bound with. WITHOUT ROWID orders
// the rows by path, so a subtree is one contiguous key range. ShapeIsRight must match any change
// to the columns.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS node ("
    "  path  TEXT    PRIMARY KEY NOT NULL,"
    "  kind  INTEGER NOT NULL CHECK (kind BETWEEN 0 AND 5),"
    "  value ANY"
    ") STRICT, WITHOUT ROWID;";

// Resets a statement when the scope ends, whatever path leaves it.
class Use {
public:
    explicit Use(sqlite3_stmt* s) : s_(s) {}
    ~Use() {
        // A SELECT left in mid-step would hold its read transaction open. Reset keeps the
        // bindings, so they are cleared separately and the next user starts with NULL parameters.
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* operator*() const { return s_; }

private:
    sqlite3_stmt* s_;
};

// SQLITE_TRANSIENT makes SQLite copy the text, so the string may go away before the statement is
// stepped.
void BindText(sqlite3_stmt* s, int index, const std::string& text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

struct Row {
    std::string path;
    int kind;
    Value scalar;
};

// Appends the rows of a value; containers that end up without a child leave no row, which is
// what drops empty objects and arrays and null members.
bool Flatten(const std::string& key, const Value& v, std::vector<Row>& rows) {
    // Children of the root get "a", not "/a", which is the form the range queries and ReadLocked
    // expect.
    auto childKey = [&key](const std::string& k) { return key.empty() ? k : key + "/" + k; };
    switch (v.Kind()) {
        case ValueKind::Null: return false;
        case ValueKind::Bool: rows.push_back({key, kBool, v}); return true;
        case ValueKind::Int: rows.push_back({key, kInt, v}); return true;
        case ValueKind::Double: rows.push_back({key, kDouble, v}); return true;
        case ValueKind::String: rows.push_back({key, kString, v}); return true;
        case ValueKind::Object:
        case ValueKind::Array: break;
    }
    // The container's row goes in before its children are known; truncating to this mark takes it
    // back. For {"a":{"b":null},"c":1} at the root, the row for "a" is added and removed again,
    // leaving "" and "c".
    const std::size_t mark = rows.size();
    rows.push_back({key, v.IsArray() ? kArray : kObject, Value()});
    bool any = false;
    if (auto* o = v.AsObject()) {
        // The recursive call stands left of ||, since the other order would skip the remaining
        // children once one had produced a row.
        for (const auto& [k, child] : *o) any = Flatten(childKey(k), child, rows) || any;
    } else {
        const auto& a = *v.AsArray();
        for (std::size_t i = 0; i < a.size(); ++i) any = Flatten(childKey(std::to_string(i)), a[i], rows) || any;
    }
    if (!any) rows.resize(mark);
    return any;
}

// The default kind makes a node that was only passed through on the way to a descendant read as an
// object.
struct Node {
    int kind = kObject;
    Value scalar;
    std::map<std::string, Node> children;
};

// Rebuilds a value bottom-up and moves the scalars out, so a tree can be converted only once. A
// container without children becomes null.
Value ToValue(Node& node) {
    if (node.kind >= kBool) return std::move(node.scalar);
    if (node.children.empty()) return Value();
    if (node.kind == kArray) {
        const std::size_t n = node.children.size();
        bool dense = true;
        // An array comes back as an array only if its n children are named 0 to n-1. Writing
        // [1,null,3] stores children 0 and 2; with n = 2 the lookup of "1" fails, and the result
        // is the object {"0":1,"2":3}.
        for (std::size_t i = 0; i < n && dense; ++i) dense = node.children.count(std::to_string(i)) > 0;
        if (dense) {
            Array array;
            array.reserve(n);
            // Looked up by index because the map sorts keys as text, which puts "10" before "2".
            for (std::size_t i = 0; i < n; ++i) array.push_back(ToValue(node.children[std::to_string(i)]));
            return Value(std::move(array));
        }
    }
    Object object;
    for (auto& [k, child] : node.children) {
        Value v = ToValue(child);
        if (!v.IsNull()) object.emplace(k, std::move(v));
    }
    if (object.empty()) return Value();
    return Value(std::move(object));
}

// Lists the containers above a path, root first: a/b/c gives "", "a" and "a/b". The root has
// nothing above it and gives an empty list.
std::vector<std::string> AncestorKeys(const Path& path) {
    std::vector<std::string> keys{""};
    std::string key;
    const auto& segments = path.Segments();
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        if (!key.empty()) key += '/';
        key += segments[i];
        keys.push_back(key);
    }
    if (segments.empty()) keys.clear();
    return keys;
}

// The fields have fixed width and run from year to second, so sorting stamps as text sorts them by
// time. PruneSetAside depends on that.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
    return buffer;
}

// Extended result codes carry detail above the low byte. SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xFF is 11, which is SQLITE_CORRUPT.
bool IsDamageCode(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Keeps the three newest set-aside sets of `file`; a set is the store with its sidecars.
void PruneSetAside(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const std::string prefix = file.filename().string() + ".damaged-";
    std::map<std::string, std::vector<fs::path>> sets;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        std::string id = name.substr(prefix.size());
        // Stripping the sidecar suffix gives the store, its -wal and its -shm the same id, so they
        // are counted and removed as one set.
        for (const char* suffix : {"-wal", "-shm"}) {
            const std::string s = suffix;
            if (id.size() > s.size() && id.compare(id.size() - s.size(), s.size(), s) == 0) id.resize(id.size() - s.size());
        }
        sets[id].push_back(entry.path());
    }
    while (sets.size() > 3) {
        // The first map key has the oldest stamp. A failed removal is ignored, and the set still
        // leaves the map, so the loop ends.
        for (const auto& p : sets.begin()->second) fs::remove(p, ec);
        sets.erase(sets.begin());
    }
}

// Moves the store and its sidecars out of the way under one timestamped name.
std::string SetAside(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const std::string stamp = UtcStamp();
    std::string base;
    for (int n = 1;; ++n) {
        base = file.string() + ".damaged-" + stamp + (n > 1 ? fmt::format("-{}", n) : "");
        std::error_code ec;
        // The name must be free for all three files, as a rename can replace an existing target. A
        // second set within the same second gets "-2".
        if (!fs::exists(base, ec) && !fs::exists(base + "-wal", ec) && !fs::exists(base + "-shm", ec)) break;
    }
    std::error_code ec;
    // The sidecars move along because their content belongs to this store; a -wal left behind
    // would sit beside the next store created under the old name.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path from = file.string() + suffix;
        if (fs::exists(from, ec)) fs::rename(from, base + suffix, ec);
    }
    PruneSetAside(file);
    return fs::path(base).filename().string();
}

}  // namespace

// Opens and verifies a connection. The outcome decides the fate of the file: Damaged makes
// OpenFile set it aside and try once more, while Failed leaves it where it is.
struct StoreOpen {
    enum class Outcome { Ok, Damaged, Failed };

    static Outcome Try(const std::string& target, bool isFile, std::shared_ptr<TreeStore>& out, std::string& error) {
        // Owning the handle from the start means that each early return closes it through
        // ~TreeStore, even when the open itself failed. `out` is assigned only on success.
        std::shared_ptr<TreeStore> store(new TreeStore());
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        int rc = sqlite3_open_v2(target.c_str(), &store->db_, flags, nullptr);
        if (rc != SQLITE_OK) {
            error = store->db_ ? sqlite3_errmsg(store->db_) : sqlite3_errstr(rc);
            return IsDamageCode(rc) ? Outcome::Damaged : Outcome::Failed;
        }
        sqlite3_extended_result_codes(store->db_, 1);
        // Waits up to 5000 ms for a lock held by another connection before a statement gives up
        // with SQLITE_BUSY.
        sqlite3_busy_timeout(store->db_, 5000);
        auto fail = [&](int code, std::string why) {
            error = std::move(why);
            return IsDamageCode(code) ? Outcome::Damaged : Outcome::Failed;
        };

        // Only reads until the file is known to be ours, so a damaged one is set aside unchanged.
        if (isFile) {
            std::string check;
            rc = Single(store->db_, "PRAGMA quick_check", check);
            if (rc != SQLITE_OK) return fail(rc, fmt::format("quick_check: {}", sqlite3_errmsg(store->db_)));
            // quick_check can succeed as a statement and still report problems as rows, so the
            // text has to be compared too.
            if (check != "ok") {
                error = "quick_check failed";
                return Outcome::Damaged;
            }
        }
        std::string version;
        rc = Single(store->db_, "PRAGMA user_version", version);
        if (rc != SQLITE_OK) return fail(rc, fmt::format("user_version: {}", sqlite3_errmsg(store->db_)));
        // SQLite reports 0 for a file whose version was never set. Other versions count as Failed,
        // not Damaged, so such a store is not moved away.
        if (version != "0" && version != "1") {
            error = fmt::format("store schema version {} is newer than this build's", version);
            return Outcome::Failed;
        }
        std::string tables;
        rc = Single(store->db_, "SELECT count(*) FROM sqlite_schema WHERE name = 'node'", tables);
        if (rc != SQLITE_OK) return fail(rc, fmt::format("schema: {}", sqlite3_errmsg(store->db_)));
        // Version 0 without a node table is a fresh file and goes on to creation. Version 1, or an
        // existing node table, must already have the expected columns.
        if ((version == "1" || tables != "0") && !ShapeIsRight(store->db_)) {
            error = "node table missing or of the wrong shape";
            return Outcome::Damaged;
        }

        if (isFile) {
            std::string mode;
            rc = Single(store->db_, "PRAGMA journal_mode = WAL", mode);
            if (rc != SQLITE_OK) return fail(rc, fmt::format("journal mode: {}", sqlite3_errmsg(store->db_)));
            if (mode != "wal") engine::LogWarning("platform.db: {} keeps journal mode '{}' (WAL refused)", target, mode);
            rc = sqlite3_exec(store->db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return fail(rc, fmt::format("synchronous: {}", sqlite3_errmsg(store->db_)));
        }
        if (version == "0") {
            // The table and the version number commit together, so version 1 is not recorded
            // without its table. IMMEDIATE takes the write lock first; a second process creating
            // the same store waits, and IF NOT EXISTS then accepts the finished table.
            rc = sqlite3_exec(store->db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_exec(store->db_, kSchema, nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_exec(store->db_, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_exec(store->db_, "COMMIT", nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) {
                // The message is copied first because the ROLLBACK replaces the connection's last
                // error.
                std::string why = sqlite3_errmsg(store->db_);
                sqlite3_exec(store->db_, "ROLLBACK", nullptr, nullptr, nullptr);
                return fail(rc, fmt::format("schema: {}", why));
            }
        }
        // IF NOT EXISTS accepts whatever node table is already there, so the shape is checked
        // again before statements are prepared against it.
        if (!ShapeIsRight(store->db_)) {
            error = "node table missing or of the wrong shape";
            return Outcome::Damaged;
        }
        if (!store->Prepare(error)) return Outcome::Failed;
        out = std::move(store);
        return Outcome::Ok;
    }

    // Returns the first column of the first row as text and ignores later rows. Without a row,
    // `out` keeps its old content and the result is still SQLITE_OK; a NULL becomes an empty
    // string.
    static int Single(sqlite3* db, const char* sql, std::string& out) {
        sqlite3_stmt* s = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(s, 0);
            // Copied before the finalize below, which frees the text.
            out = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
        sqlite3_finalize(s);
        return rc;
    }

    // A missing table yields no rows, so the set stays empty and the comparison fails. Using a set
    // makes the column order irrelevant.
    static bool ShapeIsRight(sqlite3* db) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info('node')", -1, &s, nullptr) != SQLITE_OK)
            return false;
        std::set<std::string> columns;
        while (sqlite3_step(s) == SQLITE_ROW) {
            columns.insert(fmt::format("{}:{}:{}", reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                                       reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                                       sqlite3_column_int(s, 2)));
        }
        sqlite3_finalize(s);
        return columns == std::set<std::string>{"path:TEXT:1", "kind:INTEGER:0", "value:ANY:0"};
    }
};

std::shared_ptr<TreeStore> TreeStore::OpenFile(const std::filesystem::path& file, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const bool orphanSidecar = !fs::exists(file, ec) && (fs::exists(file.string() + "-wal", ec) ||
                                                         fs::exists(file.string() + "-shm", ec));
    // Moved away before opening, so that a new store does not start out next to sidecars of
    // another one.
    if (orphanSidecar) {
        const auto name = SetAside(file);
        engine::LogWarning("platform.db: {} had a -wal or -shm without its store; set aside as {}", file.string(), name);
    }
    std::shared_ptr<TreeStore> store;
    auto outcome = StoreOpen::Try(file.string(), true, store, error);
    if (outcome == StoreOpen::Outcome::Damaged) {
        store.reset();
        const auto name = SetAside(file);
        engine::LogWarning("platform.db: {} is damaged ({}); set aside as {}, starting with an empty store",
                           file.string(), error, name);
        // Drops the reason of the first attempt, so a caller does not get an error text along with
        // a working store. The second outcome is final: if the damaged file could not be moved,
        // this ends in nullptr.
        error.clear();
        outcome = StoreOpen::Try(file.string(), true, store, error);
    }
    if (outcome != StoreOpen::Outcome::Ok) {
        engine::LogError("platform.db: cannot open {}: {}", file.string(), error);
        return nullptr;
    }
    return store;
}

// Gives callers in this process one TreeStore per file. The registry holds weak pointers, so the
// store closes with its last user and a later call opens it again.
std::shared_ptr<TreeStore> TreeStore::OpenShared(const std::filesystem::path& file, std::string& error) {
    static std::mutex registryMutex;
    static std::map<std::string, std::weak_ptr<TreeStore>> registry;
    std::error_code ec;
    // Different spellings of one path lead to the same key; if resolving fails, the path is used
    // as given.
    auto canonical = std::filesystem::weakly_canonical(file, ec);
    const std::string key = ec ? file.string() : canonical.string();
    // Held across OpenFile, otherwise two threads could both miss the entry and open the file
    // twice.
    std::lock_guard lock(registryMutex);
    if (auto existing = registry[key].lock()) return existing;
    auto store = OpenFile(file, error);
    if (store) registry[key] = store;
    return store;
}

// Each :memory: connection has its own database, so stores opened here share nothing. The file
// check and WAL setup are skipped.
std::shared_ptr<TreeStore> TreeStore::OpenMemory(std::string& error) {
    std::shared_ptr<TreeStore> store;
    if (StoreOpen::Try(":memory:", false, store, error) != StoreOpen::Outcome::Ok) return nullptr;
    return store;
}

TreeStore::~TreeStore() {
    // Statements go first, since sqlite3_close refuses a connection that still has some.
    // Finalizing null does nothing, which covers a store whose Prepare stopped halfway.
    for (auto* s : {selectSubtree_, selectAll_, deleteSubtree_, deleteAll_, insert_, ensureContainer_, selectKind_,
                    hasChildren_, rootHasChildren_, deleteOne_})
        sqlite3_finalize(s);
    if (db_) sqlite3_close(db_);
}

bool TreeStore::Prepare(std::string& error) {
    struct Statement {
        sqlite3_stmt** target;
        const char* sql;
    };
    // The subtree range is exact: '0' follows '/', and no key holds '/'.
    const Statement statements[] = {
        {&selectSubtree_, "SELECT path, kind, value FROM node WHERE path = ?1 OR (path >= ?1 || '/' AND path < ?1 || '0')"},
        {&selectAll_, "SELECT path, kind, value FROM node"},
        {&deleteSubtree_, "DELETE FROM node WHERE path = ?1 OR (path >= ?1 || '/' AND path < ?1 || '0')"},
        {&deleteAll_, "DELETE FROM node"},
        {&insert_, "INSERT INTO node(path, kind, value) VALUES (?1, ?2, ?3)"},
        {&ensureContainer_,
         "INSERT INTO node(path, kind, value) VALUES (?1, 0, NULL) "
         "ON CONFLICT(path) DO UPDATE SET kind = 0, value = NULL WHERE node.kind >= 2"},
        {&selectKind_, "SELECT kind FROM node WHERE path = ?1"},
        {&hasChildren_, "SELECT 1 FROM node WHERE path >= ?1 || '/' AND path < ?1 || '0' LIMIT 1"},
        {&rootHasChildren_, "SELECT 1 FROM node WHERE path <> '' LIMIT 1"},
        {&deleteOne_, "DELETE FROM node WHERE path = ?1"},
    };
    // PERSISTENT tells SQLite that the statements will be kept and reused. Those prepared before a
    // failure are released by the destructor.
    for (const auto& s : statements) {
        if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.target, nullptr) != SQLITE_OK) {
            error = fmt::format("prepare: {}", sqlite3_errmsg(db_));
            return false;
        }
    }
    return true;
}

// Call it directly after the failing call, before another call on db_ replaces the message.
std::string TreeStore::SqlError() const { return fmt::format("store: {}", sqlite3_errmsg(db_)); }

bool TreeStore::Exec(const char* sql, std::string& error) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = SqlError();
    return false;
}

// The caller holds mutex_. An absent node is no error: no row arrives, `top` stays an empty
// container, and `out` becomes null.
bool TreeStore::ReadLocked(const std::string& key, Value& out, std::string& error) {
    const bool root = key.empty();
    Use s(root ? selectAll_ : selectSubtree_);
    if (!root) BindText(*s, 1, key);
    Node top;
    int rc;
    while ((rc = sqlite3_step(*s)) == SQLITE_ROW) {
        std::string path(reinterpret_cast<const char*>(sqlite3_column_text(*s, 0)),
                         static_cast<std::size_t>(sqlite3_column_bytes(*s, 0)));
        const int kind = sqlite3_column_int(*s, 1);
        Node* node = &top;
        // Cuts the node's own key off. Reading "a/b", the row "a/b/c/d" leaves "/c/d", then "c/d",
        // and the loop walks to child c and its child d. The row "a/b" leaves nothing and
        // describes `top` itself.
        std::string_view rest = root ? std::string_view(path) : std::string_view(path).substr(key.size());
        if (!root && !rest.empty()) rest.remove_prefix(1);  // the '/' after the node's own key
        while (!rest.empty()) {
            const auto slash = rest.find('/');
            // Missing levels are created on the way, so the rows may arrive in any order.
            node = &node->children[std::string(rest.substr(0, slash))];
            if (slash == std::string_view::npos) break;
            rest.remove_prefix(slash + 1);
        }
        node->kind = kind;
        switch (kind) {
            case kBool: node->scalar = Value(sqlite3_column_int64(*s, 2) != 0); break;
            case kInt: node->scalar = Value(static_cast<std::int64_t>(sqlite3_column_int64(*s, 2))); break;
            case kDouble: node->scalar = Value(sqlite3_column_double(*s, 2)); break;
            case kString:
                node->scalar = Value(std::string(reinterpret_cast<const char*>(sqlite3_column_text(*s, 2)),
                                                 static_cast<std::size_t>(sqlite3_column_bytes(*s, 2))));
                break;
            default: break;
        }
    }
    // The loop also ends on an error; the rows gathered so far are then discarded instead of
    // passing for a complete value.
    if (rc != SQLITE_DONE) {
        error = SqlError();
        return false;
    }
    out = ToValue(top);
    return true;
}

// Replaces the whole subtree at `path`. It takes several statements, so the caller must hold
// mutex_ and an open transaction to undo a failure midway.
bool TreeStore::WriteLocked(const Path& path, const Value& value, std::string& error) {
    const std::string key = path.Joined();
    {
        // Deleting first clears old descendants the new value lacks, and lets the plain INSERT
        // below run without key conflicts.
        Use s(path.IsRoot() ? deleteAll_ : deleteSubtree_);
        if (!path.IsRoot()) BindText(*s, 1, key);
        if (sqlite3_step(*s) != SQLITE_DONE) return error = SqlError(), false;
    }
    std::vector<Row> rows;
    Flatten(key, value, rows);
    const auto ancestors = AncestorKeys(path);
    // No rows means the value was null or held nothing but nulls and empty containers, so the
    // write is a deletion.
    if (!rows.empty()) {
        for (const auto& a : ancestors) {
            // Adds a missing ancestor as an object and leaves existing objects and arrays alone. A
            // scalar gives way: writing a/b while a is 5 turns a into an object and drops the 5.
            Use s(ensureContainer_);
            BindText(*s, 1, a);
            if (sqlite3_step(*s) != SQLITE_DONE) return error = SqlError(), false;
        }
        for (const auto& row : rows) {
            Use s(insert_);
            BindText(*s, 1, row.path);
            sqlite3_bind_int(*s, 2, row.kind);
            switch (row.kind) {
                case kBool: sqlite3_bind_int(*s, 3, *row.scalar.AsBool() ? 1 : 0); break;
                case kInt: sqlite3_bind_int64(*s, 3, *row.scalar.AsInt()); break;
                case kDouble: sqlite3_bind_double(*s, 3, std::get<double>(row.scalar.Raw())); break;
                case kString: BindText(*s, 3, *row.scalar.AsString()); break;
                default: sqlite3_bind_null(*s, 3); break;
            }
            if (sqlite3_step(*s) != SQLITE_DONE) return error = SqlError(), false;
        }
        return true;
    }
    // Nothing stored here any more: containers above that are left empty go too.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        int kind = -1;
        {
            Use s(selectKind_);
            BindText(*s, 1, *it);
            const int rc = sqlite3_step(*s);
            if (rc == SQLITE_ROW) kind = sqlite3_column_int(*s, 0);
            else if (rc != SQLITE_DONE) return error = SqlError(), false;
        }
        // A scalar ancestor is a value of its own and stays: deleting a/b while a is 5 changes
        // nothing.
        if (kind >= kBool) break;
        // No row at this level, but a container further up may still need the check.
        if (kind < 0) continue;
        bool hasChildren = false;
        {
            Use s(it->empty() ? rootHasChildren_ : hasChildren_);
            if (!it->empty()) BindText(*s, 1, *it);
            const int rc = sqlite3_step(*s);
            if (rc == SQLITE_ROW) hasChildren = true;
            else if (rc != SQLITE_DONE) return error = SqlError(), false;
        }
        // A container that keeps a child also keeps those above it non-empty, so the climb can
        // stop.
        if (hasChildren) break;
        // With a/b/c as the only leaf, writing null there removes a/b, then a, then the root row,
        // and the table ends up empty.
        Use s(deleteOne_);
        BindText(*s, 1, *it);
        if (sqlite3_step(*s) != SQLITE_DONE) return error = SqlError(), false;
    }
    return true;
}

// Reading an absent node succeeds with a null value; `ok` is false only for an invalid path or a
// database error.
StoreRead TreeStore::Read(const Path& path) {
    StoreRead result;
    if (!path.Valid()) return result.error = "invalid path", result;
    std::lock_guard lock(mutex_);
    result.ok = ReadLocked(path.Joined(), result.value, result.error);
    return result;
}

StoreRead TreeStore::Query(const Path& path, std::string_view child, int limit) {
    // Read takes and releases mutex_, so it must not be held here, and the sorting works on a
    // private copy. Scalars and absent nodes are returned as they are.
    StoreRead result = Read(path);
    if (!result.ok || (!result.value.IsObject() && !result.value.IsArray())) return result;
    auto keys = KeysOrderedByChild(result.value, child);
    // Keeps the last `limit` keys of the order: with 5 keys and a limit of 2 the loop starts at 3
    // and picks keys 3 and 4. A limit of zero or less keeps them all, and one above the key count
    // is cut to it.
    const std::size_t keep = limit > 0 ? std::min<std::size_t>(keys.size(), static_cast<std::size_t>(limit)) : keys.size();
    Object picked;
    for (std::size_t i = keys.size() - keep; i < keys.size(); ++i) picked.emplace(keys[i], result.value[keys[i]]);
    // The result is an object even for an array, with the element indexes as keys.
    result.value = Value(std::move(picked));
    return result;
}

// The decision ignores the current value and returns the new one each time; a null value deletes
// the node.
StoreWrite TreeStore::Write(const Path& path, const Value& value) {
    return Update(path, [&value](const Value&) { return std::optional<Value>(value); });
}

// `decide` runs while mutex_ is held and the transaction is open, so it must not call back into
// this store. Returning nullopt leaves the node unchanged and still counts as success.
StoreWrite TreeStore::Update(const Path& path,
                             const std::function<std::optional<Value>(const Value& current)>& decide) {
    StoreWrite result;
    if (!path.Valid()) return result.error = "invalid path", result;
    std::lock_guard lock(mutex_);
    // IMMEDIATE takes the write lock before the read, so no other connection can change the node
    // between reading it and writing the decision.
    if (!Exec("BEGIN IMMEDIATE", result.error)) return result;
    const std::string key = path.Joined();
    bool ok = ReadLocked(key, result.before, result.error);
    std::optional<Value> next;
    if (ok) {
        try {
            // Exceptions are caught so that control reaches the ROLLBACK; escaping from here would
            // leave the transaction open on the shared connection.
            next = decide(result.before);
        } catch (const std::exception& e) {
            ok = false;
            result.error = fmt::format("update function threw: {}", e.what());
        } catch (...) {
            ok = false;
            result.error = "update function threw";
        }
    }
    if (ok && next) {
        ok = WriteLocked(path, *next, result.error);
        result.written = ok;
    }
    // Read back because storing may alter the value: for {"x":null} nothing is kept, and `after`
    // is null.
    if (ok && result.written) ok = ReadLocked(key, result.after, result.error);
    else if (ok) result.after = result.before;
    if (ok) ok = Exec("COMMIT", result.error);
    // Covers a failed COMMIT as well. The rollback's own error goes to a throwaway string, so the
    // caller sees the original cause.
    if (!ok) {
        std::string ignored;
        Exec("ROLLBACK", ignored);
        result.written = false;
        return result;
    }
    result.ok = true;
    return result;
}

bool TreeStore::Empty() {
    std::lock_guard lock(mutex_);
    // One step is enough, since containers without content leave no row. Declared after the lock,
    // so the statement is reset before mutex_ is released.
    Use s(selectAll_);
    return sqlite3_step(*s) != SQLITE_ROW;
}

}  // namespace platform::db
