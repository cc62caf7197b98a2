#pragma once
// One frame's preference changes, as the writer commits them: one transaction per batch.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// Stored in the kind column; the numbers are part of the file format.
enum class PrefKind : int { Int = 0, Float = 1, String = 2 };

struct PrefsChange {
    std::string key;
    bool erase = false;
    PrefKind kind = PrefKind::Int;
    std::int64_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct PrefsBatch {
    // Clears the table first, in the same transaction, so a restore (clear, then every key)
    // lands whole or not at all.
    bool clearAll = false;
    std::vector<PrefsChange> changes;
    // The hand-off number of the latest frame this batch carries.
    std::uint64_t seq = 0;

    bool Empty() const { return !clearAll && changes.empty(); }

    // Empties the batch for another frame's changes but keeps its storage: the caller resizes
    // `changes` and overwrites each one, so keys and values reuse the strings of the last frame.
    void Recycle() {
        clearAll = false;
        seq = 0;
        index_.clear();
    }

    // Joins a later batch onto this one: a later value replaces the earlier one of its key, and
    // a later clear discards everything before it. While the writer is busy, frames keep joining
    // the waiting batch, so it holds each key once rather than once per frame.
    void Merge(PrefsBatch&& later) {
        if (later.clearAll) {
            clearAll = true;
            changes = std::move(later.changes);
            index_.clear();
        } else {
            if (index_.empty()) {
                for (std::size_t i = 0; i < changes.size(); ++i) index_[changes[i].key] = i;
            }
            for (auto& change : later.changes) {
                auto [it, fresh] = index_.try_emplace(change.key, changes.size());
                if (fresh) {
                    changes.push_back(std::move(change));
                } else {
                    changes[it->second] = std::move(change);
                }
            }
        }
        seq = later.seq;
    }

private:
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace platform
