/*
 * Keeps the preference table in a SQLite file and commits batches of changes to it from a thread
 * of its own. Opening runs on the caller's thread: the file is checked, its rows are read out, and
 * the outcome decides between a running writer, a fresh file after damage, and no writer. After
 * that, callers and the thread share the waiting, failed and spare batches and a few counters, all
 * under one mutex, while the disk work runs with the mutex released. Progress is told through two
 * rising numbers, the last committed hand-off and the last settled checkpoint ticket, which
 * waiters compare with their own. A file found corrupt during a commit is replaced by an empty
 * one, and the owner is asked to hand over everything it holds.
 */
#include "platform/prefs/PrefsWriter.h"

#include "engine/log/Log.h"
#include "platform/files/SetAside.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {
namespace {

// How long a statement waits for a lock held by another connection before it gives up with
// SQLITE_BUSY. That code isn't damage, so at opening it means memory only and in a commit it means
// a retry.
constexpr int kBusyTimeoutMs = 2000;

// Extended codes carry the primary code in their low byte, so the mask catches every variant:
// SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// What one try at opening or creating came to. `db` is set only when TryOpen succeeded, and
// whoever receives the attempt then owns the handle; CreateFresh reports Created with a null one.
// Damaged lets the caller move the file away, while Failed leaves it where it is.
struct Attempt {
    enum class Kind { Ok, Created, Damaged, Failed };
    Kind kind = Kind::Failed;
    std::string reason;
    sqlite3* db = nullptr;
};

// Finalizes on every way out of a scope. After a failed prepare the pointer is null, which
// sqlite3_finalize accepts, so callers need only check PrepareCode before stepping.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    int PrepareCode() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

std::string Describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db) {
        const char* message = sqlite3_errmsg(db);
        if (message && text != message) text += std::string(" (") + message + ")";
    }
    return text;
}

// The message is read from the connection, so it must be built before the handle is closed. The
// close is the _v2 form because TryOpen can get here with a Statement still alive: the connection
// then lingers until that statement is finalized, where plain sqlite3_close would refuse.
Attempt Fail(sqlite3* db, int rc, const std::string& step) {
    Attempt a;
    a.kind = IsDamage(rc) ? Attempt::Kind::Damaged : Attempt::Kind::Failed;
    a.reason = step + ": " + Describe(db, rc);
    sqlite3_close_v2(db);
    return a;
}

Attempt Damaged(sqlite3* db, std::string reason) {
    sqlite3_close_v2(db);
    return Attempt{Attempt::Kind::Damaged, std::move(reason), nullptr};
}

// Runs a pragma or statement and gives its first column of the first row as text.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    Statement st(db, sql);
    if (st.PrepareCode() != SQLITE_OK) return st.PrepareCode();
    int rc = sqlite3_step(st.get());
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(st.get(), 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        return SQLITE_OK;
    }
    // A statement that gives no row counts as success and leaves `out` as the caller set it.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Compares name, declared type and primary-key position of each column, in order, with the schema
// below. A missing table isn't an error to SQLite: table_info gives no rows, `index` stays 0 and
// the count check at the end reports the mismatch.
int CheckShape(sqlite3* db, bool& matches) {
    Statement st(db, "PRAGMA table_info(prefs)");
    if (st.PrepareCode() != SQLITE_OK) return st.PrepareCode();
    struct Column {
        const char* name;
        const char* type;
        int pk;
    };
    static constexpr Column kExpected[] = {{"key", "TEXT", 1}, {"kind", "INTEGER", 0}, {"value", "ANY", 0}};
    int index = 0;
    matches = true;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        if (index >= 3) {
            matches = false;
            ++index;
            continue;
        }
        auto text = [&](int col) {
            const unsigned char* t = sqlite3_column_text(st.get(), col);
            return std::string(t ? reinterpret_cast<const char*>(t) : "");
        };
        const Column& want = kExpected[index];
        if (text(1) != want.name || text(2) != want.type || sqlite3_column_int(st.get(), 5) != want.pk) matches = false;
        ++index;
    }
    if (rc != SQLITE_DONE) return rc;
    if (index != 3) matches = false;
    return SQLITE_OK;
}

// The version number is set in the same transaction as the table, so a file has both or neither.
// In a STRICT table an ANY column keeps a value's type as it was bound: 1.0 stays a real and
// passes the check for kind 1 rather than turning into an integer.
constexpr const char* kSchema =
    "BEGIN;"
    "CREATE TABLE prefs ("
    "  key   TEXT    PRIMARY KEY NOT NULL,"
    "  kind  INTEGER NOT NULL CHECK (kind IN (0, 1, 2)),"
    "  value ANY     NOT NULL,"
    "  CHECK ((kind = 0 AND typeof(value) = 'integer') OR (kind = 1 AND typeof(value) = 'real')"
    "      OR (kind = 2 AND typeof(value) = 'text'))"
    ") STRICT, WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// A rename is durable only once the folder holding the name is synced. This is best effort, as the
// store is usable either way. A bare file name has an empty parent path, which open() would
// reject, hence the dot.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Builds a new store under a temporary name and renames it into place once its schema is
// committed. A game killed during its very first start then leaves either no store or a whole
// one, never a file without the table, which the next start would have to take for damage.
Attempt CreateFresh(const std::filesystem::path& file) {
    const std::filesystem::path building = file.string() + ".new";
    std::error_code ec;
    // A killed earlier build may have left these. An old journal beside the new file could be
    // taken for its own and rolled back into it.
    for (auto suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(building.string() + suffix, ec);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(building.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        // Nothing under the store's own name was touched, so this is never damage.
        Attempt failed = Fail(db, rc, "create");
        failed.kind = Attempt::Kind::Failed;
        std::filesystem::remove(building, ec);
        return failed;
    }
    // The rollback journal's commit has synced the file; closing leaves nothing beside it.
    sqlite3_close_v2(db);
    if (::rename(building.c_str(), file.c_str()) != 0) {
        // The errno text is taken before the cleanup below, which could overwrite it.
        Attempt failed{Attempt::Kind::Failed, std::string("create: rename: ") + std::strerror(errno), nullptr};
        std::filesystem::remove(building, ec);
        return failed;
    }
    SyncFolder(file.parent_path());
    // No handle is passed on: the caller opens the finished file through TryOpen, so a new store
    // goes through the same checks and settings as an old one.
    return Attempt{Attempt::Kind::Created, "", nullptr};
}

// Checks come first, then the rows are read, and only then are settings changed that may write to
// the file. Every early return closes the handle; `rows` is complete only when the result is Ok.
Attempt TryOpen(const std::filesystem::path& file, std::vector<PrefsChange>& rows) {
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error here, not a new empty database that
    // would later look damaged.
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // Until the file is known to be ours and sound, nothing may write to it: a file that gets set
    // aside must keep its bytes, and closing must not fold a stale log into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::string check;
    if ((rc = QueryText(db, "PRAGMA quick_check", check)) != SQLITE_OK) return Fail(db, rc, "quick_check");
    if (check != "ok") return Damaged(db, "quick_check: " + check);

    std::string versionText;
    if ((rc = QueryText(db, "PRAGMA user_version", versionText)) != SQLITE_OK) return Fail(db, rc, "user_version");
    long version = std::strtol(versionText.c_str(), nullptr, 10);
    Attempt result;
    // Failed rather than Damaged, so a file with a higher schema version stays in place untouched
    // and this run keeps its preferences in memory.
    if (version > 1) {
        sqlite3_close_v2(db);
        return Attempt{Attempt::Kind::Failed, "made by a newer build (schema version " + versionText + ")", nullptr};
    }
    // A store only ever appears under its name with its schema in place, so one without them
    // isn't a preference store.
    if (version == 0) return Damaged(db, "no preference table (schema version 0)");
    bool matches = false;
    if ((rc = CheckShape(db, matches)) != SQLITE_OK) return Fail(db, rc, "table_info");
    if (!matches) return Damaged(db, "the prefs table is missing or has the wrong shape");
    result.kind = Attempt::Kind::Ok;

    // An earlier attempt may have read every row and then met damage in a later step, such as the
    // journal mode. Its rows must not mix with those of the fresh file.
    rows.clear();
    {
        Statement st(db, "SELECT key, kind, value FROM prefs");
        if (st.PrepareCode() != SQLITE_OK) return Fail(db, st.PrepareCode(), "read");
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            PrefsChange row;
            const char* key = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
            // The length comes from SQLite, so a NUL inside the text doesn't cut it short. The
            // byte count is asked for after the text, because fetching the text may convert the
            // value and change its size.
            row.key.assign(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(st.get(), 0)));
            int kind = sqlite3_column_int(st.get(), 1);
            if (kind == 0) {
                row.kind = PrefKind::Int;
                row.intValue = sqlite3_column_int64(st.get(), 2);
            } else if (kind == 1) {
                row.kind = PrefKind::Float;
                row.floatValue = static_cast<float>(sqlite3_column_double(st.get(), 2));
            } else {
                row.kind = PrefKind::String;
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 2));
                row.stringValue.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(st.get(), 2)));
            }
            rows.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE) {
            rows.clear();
            return Fail(db, rc, "read");
        }
    }
    std::string mode;
    // This can be the first write to the file, as the switch to WAL is recorded in its header, so
    // it has to follow all the checks.
    if ((rc = QueryText(db, "PRAGMA journal_mode = WAL", mode)) != SQLITE_OK) return Fail(db, rc, "journal mode");
    // SQLite reports a refused switch by returning the mode still in force, not by an error code.
    if (mode != "wal") {
        engine::LogWarning("platform.prefs: {} keeps journal mode '{}' (WAL refused); commits still work", file.string(),
                           mode);
    }
    // In WAL mode this level doesn't sync the log at each commit. A commit survives the death of
    // the process, but a power cut can undo the latest ones until a checkpoint has synced them.
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return Fail(db, rc, "synchronous");
    }
    // The file is accepted, so closing may fold the log into it again, which is what the close at
    // shutdown relies on.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    result.db = db;
    return result;
}

// Opens the store, first making it when there is none; Created tells the caller it is new.
Attempt OpenOrCreate(const std::filesystem::path& file, std::vector<PrefsChange>& rows) {
    std::error_code ec;
    bool created = false;
    // The link itself is examined, not its target: a dangling link counts as present and fails to
    // open, where following it would let CreateFresh rename a new file over the link.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        Attempt made = CreateFresh(file);
        if (made.kind != Attempt::Kind::Created) return made;
        created = true;
    }
    Attempt opened = TryOpen(file, rows);
    if (created && opened.kind == Attempt::Kind::Ok) opened.kind = Attempt::Kind::Created;
    return opened;
}

}  // namespace

// Returns a writer only with a usable file, prepared statements and a running thread; otherwise
// null with MemoryOnly in `state`. Damage gets exactly one second try, after the file was moved
// away.
std::unique_ptr<PrefsWriter> PrefsWriter::Open(const std::filesystem::path& file, OpenState& state,
                                               std::vector<PrefsChange>& rows) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        bool orphan = false;
        for (auto suffix : {"-wal", "-shm"}) {
            orphan = orphan || std::filesystem::exists(std::filesystem::symlink_status(file.string() + suffix, ec));
        }
        if (orphan) {
            // SQLite would apply a leftover WAL to the new file it is about to create.
            auto moved = SetAsideOrphanSidecars(file);
            engine::LogWarning("platform.prefs: sidecar files without {} were set aside as {}",
                               file.filename().string(), moved.value_or("(could not move)"));
        }
    }

    Attempt attempt = OpenOrCreate(file, rows);
    if (attempt.kind == Attempt::Kind::Damaged) {
        auto moved = SetAsideDamaged(file);
        if (!moved) {
            state = {OpenState::Kind::MemoryOnly, "damaged (" + attempt.reason + ") and could not be set aside", ""};
            engine::LogError("platform.prefs: {} is damaged ({}) and could not be set aside; preferences are kept "
                             "in memory for this run",
                             file.string(), attempt.reason);
            return nullptr;
        }
        engine::LogWarning("platform.prefs: {} was damaged ({}); set aside as {}, starting with defaults",
                           file.filename().string(), attempt.reason, *moved);
        // Kept because the second attempt overwrites the first one's reason, and `state` should
        // tell why the old file was given up.
        std::string reason = attempt.reason;
        attempt = OpenOrCreate(file, rows);
        if (attempt.kind == Attempt::Kind::Created || attempt.kind == Attempt::Kind::Ok) {
            state = {OpenState::Kind::RecoveredFromDamage, reason, *moved};
        } else {
            // Damage in the second attempt isn't set aside again. It joins the failure path below,
            // which ends in memory only instead of going round once more.
            attempt.kind = Attempt::Kind::Failed;
        }
    } else if (attempt.kind == Attempt::Kind::Created) {
        state = {OpenState::Kind::Created, "", ""};
    } else if (attempt.kind == Attempt::Kind::Ok) {
        state = {OpenState::Kind::Clean, "", ""};
    }
    if (attempt.kind == Attempt::Kind::Failed || attempt.kind == Attempt::Kind::Damaged) {
        state = {OpenState::Kind::MemoryOnly, attempt.reason, ""};
        engine::LogError("platform.prefs: cannot use {} ({}); preferences are kept in memory for this run and "
                         "the next start tries again",
                         file.string(), attempt.reason);
        rows.clear();
        return nullptr;
    }

    // From here the writer owns the handle. If preparing fails, its destructor closes the handle
    // and has no thread to join, but the error text must be read while the writer still exists.
    std::unique_ptr<PrefsWriter> writer(new PrefsWriter(file, attempt.db));
    if (!writer->Prepare()) {
        state = {OpenState::Kind::MemoryOnly, "cannot prepare statements", ""};
        engine::LogError("platform.prefs: cannot prepare statements on {}: {}", file.string(),
                         sqlite3_errmsg(writer->db_));
        rows.clear();
        return nullptr;
    }
    // Started last, since from now on the connection and its statements are used by this thread
    // alone until it is joined. The raw pointer stays valid because the destructor joins before
    // any member goes away.
    writer->thread_ = std::thread([w = writer.get()] { w->Run(); });
    return writer;
}

PrefsWriter::PrefsWriter(std::filesystem::path file, sqlite3* db) : file_(std::move(file)), db_(db) {}

// Run leaves its loop only after a round that ends with nothing waiting, so batches submitted
// before this point get their attempt at a commit. The connection is closed after the join because
// the thread uses it until then.
PrefsWriter::~PrefsWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    CloseDb();
}

// The three statements are made once per connection and reused by every commit. When one fails,
// those already made stay in their members and CloseDb finalizes them.
bool PrefsWriter::Prepare() {
    static constexpr const char* kUpsert =
        "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    return sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &erase_,
                              nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db_, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &clear_, nullptr) == SQLITE_OK;
}

// Can be called twice, as happens when a replaced file leaves no store and the destructor follows:
// the pointers are null by then and both finalize and the guard accept that. A null `db_` is also
// what tells Commit and Checkpoint that there is no store.
void PrefsWriter::CloseDb() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_finalize(clear_);
    upsert_ = erase_ = clear_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void PrefsWriter::Submit(PrefsBatch&& batch) {
    {
        std::lock_guard lock(mutex_);
        if (batch.Empty()) {
            // The writer's wait doesn't look at `failed_`, so a bare notify would send it back to
            // sleep. This flag gets it through one round, which picks the failed batch up.
            kicked_ = true;
        } else if (waiting_) {
            waiting_->Merge(std::move(batch));
        } else {
            waiting_ = std::move(batch);
        }
    }
    wake_.notify_one();
}

PrefsBatch PrefsWriter::TakeSpare() {
    std::lock_guard lock(mutex_);
    PrefsBatch spare = spare_ ? std::move(*spare_) : PrefsBatch{};
    // Moving out of an optional leaves it engaged. Without the reset, Run would see the slot as
    // taken and keep no further batch.
    spare_.reset();
    return spare;
}

std::uint64_t PrefsWriter::RequestCheckpoint() {
    std::uint64_t ticket;
    {
        std::lock_guard lock(mutex_);
        // Tickets only rise, and one checkpoint serves all that were asked for before a round
        // began: with 2 settled and requests 3 and 4 open, the round reads 4, runs one checkpoint
        // and settles both.
        ticket = ++checkpointWanted_;
    }
    wake_.notify_one();
    return ticket;
}

// `committed_` may jump, since a merged batch carries the number of its latest frame: frames 5, 6
// and 7 committed together set it to 7 and release a waiter for any of them. A pending rewrite
// ends the wait early because the batch that met the corruption won't be committed as it stands.
bool PrefsWriter::WaitFor(std::uint64_t seq, std::uint64_t ticket, std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    auto done = [&] { return committed_ >= seq && checkpointDone_ >= ticket; };
    done_.wait_until(lock, deadline, [&] { return done() || rewriteRequested_; });
    return done();
}

std::uint64_t PrefsWriter::Committed() const {
    std::lock_guard lock(mutex_);
    return committed_;
}

bool PrefsWriter::TakeRewriteRequest() {
    std::lock_guard lock(mutex_);
    return std::exchange(rewriteRequested_, false);
}

// Each round takes everything pending under the lock, works on the disk without it, then takes it
// again to publish the outcome. A failed batch alone doesn't start a round, so a full disk isn't
// hammered; it goes along with the next submit, kick, checkpoint request or stop.
void PrefsWriter::Run() {
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || kicked_ || waiting_ || checkpointDone_ < checkpointWanted_; });
        kicked_ = false;
        std::optional<PrefsBatch> batch = std::move(failed_);
        failed_.reset();
        if (waiting_) {
            if (batch) {
                // The failed batch is the older one, so the waiting batch is joined onto it and
                // the later value wins: a failed volume of 3 and a waiting volume of 5 commit
                // once, as 5.
                batch->Merge(std::move(*waiting_));
            } else {
                batch = std::move(waiting_);
            }
            // A moved-from optional still tests true, so without this the wait would return at
            // once in every round.
            waiting_.reset();
        }
        std::uint64_t checkpoint = checkpointWanted_;
        bool stopping = stop_;
        lock.unlock();

        Outcome outcome = batch && !batch->Empty() ? Commit(*batch) : Outcome::Ok;
        if (outcome == Outcome::Corrupt) ReplaceCorruptFile();
        // `checkpointDone_` can be read without the lock here because only this thread writes it.
        if (checkpoint > checkpointDone_ && outcome == Outcome::Ok) Checkpoint();

        lock.lock();
        if (outcome == Outcome::Ok) {
            if (batch && batch->seq > committed_) committed_ = batch->seq;
            // One committed batch is kept for TakeSpare with its contents still in it, which is
            // why the taker has to recycle it.
            if (batch && !spare_) spare_ = std::move(batch);
        } else if (outcome == Outcome::Retry) {
            if (stopping) {
                engine::LogError("platform.prefs: the last changes could not be written at shutdown and are lost");
            } else {
                failed_ = std::move(batch);
            }
        } else {
            // The batch is dropped and `committed_` stays put. The owner's full rewrite carries
            // the current values, including those in this batch.
            rewriteRequested_ = true;
        }
        // Raised after every outcome; left behind the wanted number, it would keep the wait's
        // condition true and the loop would spin.
        checkpointDone_ = checkpoint;
        done_.notify_all();
        // `stopping` was read before the commit. A batch that arrived during it gets another round
        // before the thread ends.
        if (stopping && !waiting_) break;
    }
}

// Writes the batch as one transaction, the clear first and then each change in order. After the
// first error the remaining steps are skipped and the transaction is rolled back, so a retry can
// apply the whole batch again.
PrefsWriter::Outcome PrefsWriter::Commit(const PrefsBatch& batch) {
    if (!db_) {
        engine::LogErrorOnce("prefs-no-store", "platform.prefs: no store file to write to; changes stay in memory");
        return Outcome::Retry;
    }
    // Resetting makes the statement ready for the next change. The bindings are cleared because
    // they are SQLITE_STATIC: SQLite holds pointers into the batch's strings, which stay valid for
    // the step but not beyond the batch.
    auto run = [&](sqlite3_stmt* st) {
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    };
    // IMMEDIATE takes the write lock at the start, so a lock held elsewhere shows up here and not
    // halfway through the changes.
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && batch.clearAll) rc = run(clear_);
    for (std::size_t i = 0; rc == SQLITE_OK && i < batch.changes.size(); ++i) {
        const PrefsChange& c = batch.changes[i];
        if (c.erase) {
            sqlite3_bind_text(erase_, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
            rc = run(erase_);
            continue;
        }
        sqlite3_bind_text(upsert_, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(c.kind));
        switch (c.kind) {
            case PrefKind::Int: sqlite3_bind_int64(upsert_, 3, c.intValue); break;
            // Each finite float has an exact double, so the narrowing cast in TryOpen gives back
            // the same value.
            case PrefKind::Float: sqlite3_bind_double(upsert_, 3, static_cast<double>(c.floatValue)); break;
            case PrefKind::String:
                // An empty std::string still has a non-null data pointer and binds as empty text.
                // A null pointer would bind NULL, which the column refuses.
                sqlite3_bind_text(upsert_, 3, c.stringValue.data(), static_cast<int>(c.stringValue.size()),
                                  SQLITE_STATIC);
                break;
        }
        rc = run(upsert_);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return Outcome::Ok;

    std::string why = Describe(db_, rc);
    // Some errors make SQLite roll back by itself, and a failed BEGIN opens nothing; autocommit is
    // then already on and a ROLLBACK would only fail. The message is fetched first, since a
    // rollback replaces it.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (IsDamage(rc)) {
        engine::LogError("platform.prefs: {} turned out damaged while writing ({}); replacing it with a fresh file "
                         "holding every current value",
                         file_.filename().string(), why);
        return Outcome::Corrupt;
    }
    // Keyed by the primary code, so variants share one entry: write error 778 and read error 266
    // both give 10.
    engine::LogErrorOnce("prefs-commit:" + std::to_string(rc & 0xff),
                         "platform.prefs: a commit failed ({}); the changes stay in memory and are retried with the "
                         "next frame's",
                         why);
    return Outcome::Retry;
}

// Runs on the writer thread within a round. The old connection is closed before its file is moved.
// The new store's rows are ignored because the owner's map, not the file, holds the current
// values.
void PrefsWriter::ReplaceCorruptFile() {
    CloseDb();
    auto moved = SetAsideDamaged(file_);
    std::vector<PrefsChange> ignored;
    Attempt attempt = OpenOrCreate(file_, ignored);
    // Without a successful move the name may still lead to the damaged file, so a handle opened on
    // it is closed instead of used.
    if ((attempt.kind == Attempt::Kind::Created || attempt.kind == Attempt::Kind::Ok) && moved) {
        db_ = attempt.db;
        if (!Prepare()) CloseDb();
        engine::LogWarning("platform.prefs: the damaged file was set aside as {}", *moved);
    } else if (attempt.db) {
        sqlite3_close_v2(attempt.db);
    }
    if (!db_) engine::LogError("platform.prefs: no fresh store could be made; preferences stay in memory this run");
}

// TRUNCATE copies the whole log into the main file, then cuts the log to zero length. A failure is
// only logged, because the committed changes are still in the log.
void PrefsWriter::Checkpoint() {
    if (!db_) return;
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        engine::LogWarningOnce("prefs-checkpoint", "platform.prefs: checkpoint failed: {}", Describe(db_, rc));
    }
}

}  // namespace platform
