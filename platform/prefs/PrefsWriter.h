#pragma once
// The preference store's SQLite side: opening (with recovery from a damaged file) and the writer
// thread that commits each handed-off batch as one transaction, so the main thread never waits
// on the disk.
#include "platform/prefs/PrefsBatch.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

struct OpenState {
    enum class Kind { Clean, Created, RecoveredFromDamage, MemoryOnly };
    Kind kind = Kind::Clean;
    // Why the file was damaged or couldn't be used.
    std::string reason;
    // The set-aside name, for RecoveredFromDamage.
    std::string name;
};

class PrefsWriter {
public:
    // Opens or creates the store at `file`: orphan sidecars set aside, journal mode, quick_check,
    // schema version and table shape checked, every row read into `rows`. A damaged file is set
    // aside and a fresh one made. Null when the store can't be used this run (MemoryOnly).
    static std::unique_ptr<PrefsWriter> Open(const std::filesystem::path& file, OpenState& state,
                                             std::vector<PrefsChange>& rows);

    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    // Joins the batch waiting for the writer (or becomes it). An empty batch only wakes the
    // writer, so a batch that failed to commit is tried again.
    void Submit(PrefsBatch&& batch);
    // A committed batch kept for reuse (Recycle it first), or an empty one: a frame's hand-off then
    // allocates nothing once the batches have grown to the frame's size.
    PrefsBatch TakeSpare();
    // Asks for a WAL checkpoint after the pending commits; the ticket is for WaitFor.
    std::uint64_t RequestCheckpoint();
    // True once every batch up to `seq` is committed and checkpoint `ticket` (0: none) has run.
    // Also returns (false) early when the file had to be replaced and wants a full rewrite.
    bool WaitFor(std::uint64_t seq, std::uint64_t ticket, std::chrono::steady_clock::time_point deadline);
    std::uint64_t Committed() const;
    // True once after the writer met a corrupt file mid-run and replaced it with an empty one:
    // the owner then hands over every entry it holds.
    bool TakeRewriteRequest();

private:
    enum class Outcome { Ok, Retry, Corrupt };

    PrefsWriter(std::filesystem::path file, sqlite3* db);
    void Run();
    Outcome Commit(const PrefsBatch& batch);
    bool Prepare();
    void CloseDb();
    void ReplaceCorruptFile();
    void Checkpoint();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::optional<PrefsBatch> waiting_;
    std::optional<PrefsBatch> failed_;
    std::optional<PrefsBatch> spare_;
    std::uint64_t committed_ = 0;
    std::uint64_t checkpointWanted_ = 0;
    std::uint64_t checkpointDone_ = 0;
    bool kicked_ = false;
    bool stop_ = false;
    bool rewriteRequested_ = false;
    std::thread thread_;
};

}  // namespace platform
