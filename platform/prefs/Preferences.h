#pragma once
// The preference store: small typed values that survive restarts.
//
// Reads come from an in-memory map and never touch the disk. A write changes the map at once,
// so the next read sees it, and joins the frame's batch; EndFrame hands the batch to the writer
// thread, which commits it as one transaction. So what a frame wrote is durable once the frame
// ends, and the frame itself never waits on the disk. Outside the frame loop (start-up, tools,
// tests that pump no frames) every write commits before it returns.
#include "platform/app/DataFolder.h"
#include "platform/prefs/PrefsBatch.h"
#include "platform/prefs/PrefsWriter.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class Preferences {
public:
    // The store in the data folder's prefs.sqlite3. Never fails: a damaged file is set aside and
    // a fresh one made, and a file that can't be used this run leaves the store in memory only.
    static std::unique_ptr<Preferences> Open(const DataFolder& folder);
    // Nothing on disk, for tests of game code.
    static std::unique_ptr<Preferences> InMemory();

    // Commits what is pending (bounded) and checkpoints the log before closing.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    std::int64_t GetInt(std::string_view key, std::int64_t fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    std::optional<std::string> GetString(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;
    bool Has(std::string_view key) const;

    // A key is 1 to 256 bytes of UTF-8 without NUL; a bad key, a non-finite float or a string
    // over 1 MiB is ignored with a warning. A value of another kind replaces the entry's kind.
    void SetInt(std::string_view key, std::int64_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    void DeleteAll();

    // While the frame loop runs, writes wait for EndFrame; before it starts and after it ends
    // each write commits at once.
    void SetFrameLoop(bool running);
    bool InFrameLoop() const { return frameLoop_; }

    // Hands the frame's changes to the writer. Called by Services at the end of every frame.
    void EndFrame();
    // Hands over what is pending and waits, at most `wait`, for it to commit; with `checkpoint`
    // the log is also folded into the main file, so it survives a power cut. False (logged) on
    // time-out or when nothing can be stored.
    bool Flush(std::chrono::milliseconds wait = std::chrono::seconds{2}, bool checkpoint = false);

    const OpenState& State() const { return state_; }
    // The hand-off number of the last EndFrame or Flush, and of the last one that is durable.
    std::uint64_t LastHandOff() const { return handOffSeq_; }
    std::uint64_t CommittedThrough() const;

    static bool IsValidKey(std::string_view key);

private:
    struct Entry {
        PrefKind kind = PrefKind::Int;
        bool present = true;
        bool dirty = false;
        std::int64_t intValue = 0;
        float floatValue = 0;
        std::string stringValue;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    Preferences() = default;
    const Entry* Find(std::string_view key) const;
    // The entry to write (absent ones are made as tombstones), or null for a bad key.
    Map::value_type* Writable(std::string_view key);
    void Changed(Map::value_type& item);
    void AfterWrite();
    PrefsBatch TakeBatch();
    // Marks every dirty entry clean and erases the deleted ones (their change is handed over).
    void DropTombstones();
    PrefsBatch Snapshot();

    Map map_;
    std::vector<Map::value_type*> dirty_;
    bool clearAll_ = false;
    bool frameLoop_ = false;
    bool memoryByChoice_ = false;
    std::uint64_t handOffSeq_ = 0;
    OpenState state_;
    std::unique_ptr<PrefsWriter> writer_;
};

}  // namespace platform
