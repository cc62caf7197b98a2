/*
 * Keeps preferences in a map that answers every read, and passes changes on to a writer that
 * stores them. A setter updates the map and lists the item in dirty_; EndFrame turns that list
 * into a numbered batch, and Flush also waits until the writer has committed it. While the frame
 * loop runs, writes gather until EndFrame; outside it, each change is flushed at once. dirty_
 * holds pointers into the map, so a listed entry must not be erased before the list is done with
 * it, and the map must keep its elements in place as it grows. No lock guards this state here, so
 * calls must not overlap.
 */
#include "platform/prefs/Preferences.h"

#include "engine/log/Log.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t kMaxKeyBytes = 256;
constexpr std::size_t kMaxStringBytes = std::size_t{1} << 20;
constexpr auto kImmediateWait = std::chrono::seconds{2};

// The lead byte gives the number of bytes that follow and the first bits of the code point; each
// further byte adds six bits. C3 A9 gives 0x03 shifted by six plus 0x29, which is 0xE9. C0 80
// gives 0, below the two-byte minimum of 0x80, and is refused.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    while (i < text.size()) {
        unsigned char c = s[i];
        std::size_t extra;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the last byte needed, so a sequence cut off by the end of the
        // text is refused before anything past it is read.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

bool Preferences::IsValidKey(std::string_view key) {
    // NUL is valid UTF-8, so it needs its own test. The size is tested first, which spares an
    // oversized key the scan.
    return !key.empty() && key.size() <= kMaxKeyBytes && key.find('\0') == std::string_view::npos &&
           IsValidUtf8(key);
}

std::unique_ptr<Preferences> Preferences::Open(const DataFolder& folder) {
    std::unique_ptr<Preferences> prefs(new Preferences());
    std::vector<PrefsChange> rows;
    prefs->writer_ = PrefsWriter::Open(folder / "prefs.sqlite3", prefs->state_, rows);
    prefs->map_.reserve(rows.size() * 2 + 64);
    for (auto& row : rows) {
        // A bad row costs only itself; the rest still load.
        if (!IsValidKey(row.key)) {
            engine::LogWarningOnce("prefs-stored-key", "platform.prefs: a stored key is not valid text; skipped");
            continue;
        }
        Entry entry;
        entry.kind = row.kind;
        entry.intValue = row.intValue;
        entry.floatValue = row.floatValue;
        entry.stringValue = std::move(row.stringValue);
        prefs->map_.emplace(std::move(row.key), std::move(entry));
    }
    prefs->dirty_.reserve(256);
    return prefs;
}

std::unique_ptr<Preferences> Preferences::InMemory() {
    std::unique_ptr<Preferences> prefs(new Preferences());
    // Tells a chosen memory-only store from one whose file could not be used: Flush then reports
    // success and does not warn.
    prefs->memoryByChoice_ = true;
    prefs->state_ = {OpenState::Kind::MemoryOnly, "in memory by request", ""};
    prefs->dirty_.reserve(256);
    return prefs;
}

Preferences::~Preferences() {
    // Changes made since the last EndFrame are still only in the map, so they are handed over
    // here, and the wait for them is bounded.
    if (writer_) Flush(kImmediateWait, true);
}

const Preferences::Entry* Preferences::Find(std::string_view key) const {
    auto it = map_.find(key);
    // A deleted entry can stay in the map until the next batch, so being found is not enough.
    if (it == map_.end() || !it->second.present) return nullptr;
    return &it->second;
}

bool Preferences::Has(std::string_view key) const { return Find(key) != nullptr; }

std::int64_t Preferences::GetInt(std::string_view key, std::int64_t fallback) const {
    const Entry* e = Find(key);
    // Kinds are not converted: a key written by SetFloat gives the fallback here, although Has
    // reports it.
    return e && e->kind == PrefKind::Int ? e->intValue : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Entry* e = Find(key);
    return e && e->kind == PrefKind::Float ? e->floatValue : fallback;
}

std::optional<std::string> Preferences::GetString(std::string_view key) const {
    const Entry* e = Find(key);
    if (!e || e->kind != PrefKind::String) return std::nullopt;
    return e->stringValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Entry* e = Find(key);
    return e && e->kind == PrefKind::String ? e->stringValue : std::string(fallback);
}

// Finds the item for a key or adds an absent one; null means the key is invalid. Only a new key is
// checked, since those in the map have passed the check already. A setter must go on to fill a new
// item and call Changed, or it would stay in the map as a tombstone that no list knows.
Preferences::Map::value_type* Preferences::Writable(std::string_view key) {
    auto it = map_.find(key);
    if (it == map_.end()) {
        if (!IsValidKey(key)) {
            // The key may be anything, so the once-key is its size and a hash rather than the text.
            engine::LogWarningOnce("prefs-bad-key:" + std::to_string(key.size()) + ":" +
                                       std::to_string(std::hash<std::string_view>{}(key)),
                                   "platform.prefs: a key of {} bytes is not 1 to 256 bytes of UTF-8 without NUL; the "
                                   "write is ignored",
                                   key.size());
            return nullptr;
        }
        it = map_.emplace(std::string(key), Entry{}).first;
        // Must read as absent until the setter fills it; otherwise the setter could mistake a
        // default value for a stored one and skip the write.
        it->second.present = false;
    }
    return &*it;
}

void Preferences::Changed(Map::value_type& item) {
    // The flag keeps an item in the list once, however often it is written. Three writes to one
    // key in a frame give one change with the last value, and DropTombstones relies on there being
    // no duplicates.
    if (!item.second.dirty) {
        item.second.dirty = true;
        dirty_.push_back(&item);
    }
    AfterWrite();
}

void Preferences::AfterWrite() {
    // Outside the frame loop no EndFrame can be counted on, so the write itself waits for the
    // commit, up to kImmediateWait.
    if (frameLoop_ || !writer_) return;
    Flush(kImmediateWait);
}

void Preferences::SetInt(std::string_view key, std::int64_t value) {
    auto* item = Writable(key);
    if (!item) return;
    Entry* e = &item->second;
    // An equal value returns before Changed, so setting the same value every frame hands nothing
    // to the writer. The `present` test matters: a tombstone keeps its old number, and writing
    // that number again must count as a change.
    if (e->present && e->kind == PrefKind::Int && e->intValue == value) return;
    e->present = true;
    e->kind = PrefKind::Int;
    e->intValue = value;
    e->stringValue.clear();
    Changed(*item);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        engine::LogWarningOnce("prefs-float:" + std::string(key.substr(0, 64)),
                               "platform.prefs: a non-finite float for '{}' is ignored", key.substr(0, 64));
        return;
    }
    auto* item = Writable(key);
    if (!item) return;
    Entry* e = &item->second;
    // Compares bits, not values: 0.0 and -0.0 are equal to == but differ here, so a change of sign
    // is stored.
    if (e->present && e->kind == PrefKind::Float && std::memcmp(&e->floatValue, &value, sizeof value) == 0) return;
    e->present = true;
    e->kind = PrefKind::Float;
    e->floatValue = value;
    e->stringValue.clear();
    Changed(*item);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    if (value.size() > kMaxStringBytes) {
        engine::LogWarningOnce("prefs-long:" + std::string(key.substr(0, 64)),
                               "platform.prefs: a string of {} bytes for '{}' is over 1 MiB; ignored", value.size(),
                               key.substr(0, 64));
        return;
    }
    auto* item = Writable(key);
    if (!item) return;
    Entry* e = &item->second;
    if (e->present && e->kind == PrefKind::String && e->stringValue == value) return;
    e->present = true;
    e->kind = PrefKind::String;
    e->stringValue.assign(value.data(), value.size());
    Changed(*item);
}

void Preferences::Delete(std::string_view key) {
    auto it = map_.find(key);
    if (it == map_.end() || !it->second.present) return;
    // The entry stays as a tombstone because the next batch needs its key to erase the stored row,
    // and dirty_ may already point to it.
    it->second.present = false;
    it->second.stringValue.clear();
    Changed(*it);
}

void Preferences::DeleteAll() {
    map_.clear();
    // The pointers went stale with the map, so the list has to be emptied before AfterWrite can
    // read it. The changes in a batch with clearAll were thus made after the clear, and have to be
    // applied after it.
    dirty_.clear();
    clearAll_ = true;
    AfterWrite();
}

void Preferences::SetFrameLoop(bool running) {
    // Flushed while frameLoop_ is still set, so changes gathered in the last frame do not wait for
    // an EndFrame that may not come.
    if (frameLoop_ && !running) Flush();
    frameLoop_ = running;
}

// Turns the dirty list into a batch, reusing a spare one from the writer if there is one. The
// values are copied, so later writes to the map do not alter a batch already handed over.
PrefsBatch Preferences::TakeBatch() {
    PrefsBatch batch = writer_ ? writer_->TakeSpare() : PrefsBatch{};
    batch.Recycle();
    // Read and reset in one step, so one DeleteAll clears the store once and not again with each
    // later batch.
    batch.clearAll = std::exchange(clearAll_, false);
    // Overwritten in place rather than rebuilt, so the strings of a reused batch keep their room.
    batch.changes.resize(dirty_.size());
    for (std::size_t i = 0; i < dirty_.size(); ++i) {
        auto* item = dirty_[i];
        Entry& e = item->second;
        PrefsChange& change = batch.changes[i];
        change.key = item->first;
        change.erase = !e.present;
        change.kind = e.kind;
        change.intValue = e.intValue;
        change.floatValue = e.floatValue;
        if (e.present && e.kind == PrefKind::String) {
            change.stringValue = e.stringValue;
        } else {
            // A reused change may still hold the string of an earlier batch.
            change.stringValue.clear();
        }
        e.dirty = false;
    }
    DropTombstones();
    return batch;
}

// Ends the life of the dirty list: resets the flags, erases the deleted entries and empties the
// list. Erasing leaves dangling pointers in dirty_, which is harmless only because each item is
// listed once and the list is cleared before anyone else reads it.
void Preferences::DropTombstones() {
    for (auto* item : dirty_) {
        item->second.dirty = false;
        if (!item->second.present) map_.erase(map_.find(item->first));
    }
    dirty_.clear();
}

PrefsBatch Preferences::Snapshot() {
    // Every change so far is already in the map, so the whole map replaces whatever was pending.
    for (auto* item : dirty_) item->second.dirty = false;
    // Emptied before the tombstones are erased below, as it may point to them.
    dirty_.clear();
    clearAll_ = false;
    std::erase_if(map_, [](const auto& item) { return !item.second.present; });
    PrefsBatch batch;
    batch.clearAll = true;
    batch.changes.reserve(map_.size());
    for (auto& [key, e] : map_) {
        PrefsChange change;
        change.key = key;
        change.kind = e.kind;
        change.intValue = e.intValue;
        change.floatValue = e.floatValue;
        change.stringValue = e.stringValue;
        batch.changes.push_back(std::move(change));
    }
    return batch;
}

void Preferences::EndFrame() {
    if (!writer_) {
        // Memory only: nothing to hand over, but the tombstones must not pile up.
        clearAll_ = false;
        // Resets the dirty flags too, so that later writes are listed again and their tombstones
        // found.
        DropTombstones();
        return;
    }
    PrefsBatch batch;
    // Asked before the test for changes, so a requested rewrite goes out even in a frame that
    // changed nothing. The snapshot includes any pending changes, so no second batch is needed.
    if (writer_->TakeRewriteRequest()) {
        batch = Snapshot();
    } else if (dirty_.empty() && !clearAll_) {
        return;
    } else {
        batch = TakeBatch();
    }
    // Numbers rise by one per batch, so waiting for the latest covers all those before it.
    batch.seq = ++handOffSeq_;
    writer_->Submit(std::move(batch));
}

// Hands over what is pending and waits until it is committed, and with `checkpoint` for that as
// well. Without a writer, the result is true only if memory was chosen.
bool Preferences::Flush(std::chrono::milliseconds wait, bool checkpoint) {
    if (!writer_) {
        EndFrame();
        if (!memoryByChoice_) {
            engine::LogWarningOnce("prefs-flush-memory", "platform.prefs: preferences are in memory only this run ({}); "
                                   "nothing is saved", state_.reason);
        }
        return memoryByChoice_;
    }
    // Taken before the hand-over, so the time spent building the batch counts towards the wait.
    auto deadline = std::chrono::steady_clock::now() + wait;
    EndFrame();
    writer_->Submit(PrefsBatch{});  // wakes the writer for a batch that failed before
    std::uint64_t ticket = checkpoint ? writer_->RequestCheckpoint() : 0;
    for (;;) {
        // handOffSeq_ is read afresh on each round. If batch 7 was awaited and the writer then
        // asks for a rewrite, EndFrame submits the snapshot as 8 and the next round waits for 8.
        if (writer_->WaitFor(handOffSeq_, ticket, deadline)) return true;
        if (std::chrono::steady_clock::now() >= deadline) break;
        // The writer replaced a corrupt file: hand it everything, then wait for that.
        EndFrame();
    }
    engine::LogWarning("platform.prefs: changes not yet durable after {} ms; they stay queued", wait.count());
    return false;
}

std::uint64_t Preferences::CommittedThrough() const { return writer_ ? writer_->Committed() : 0; }

}  // namespace platform
