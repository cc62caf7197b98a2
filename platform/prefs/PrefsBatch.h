#pragma once
// One frame's preference changes, as the writer commits them: one transaction per batch.
#include <cstdint>
#include <string>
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

    // Joins a later batch onto this one. Changes apply in order, so later values win, and a
    // later clear discards everything before it.
    void Merge(PrefsBatch&& later) {
        if (later.clearAll) {
            clearAll = true;
            changes = std::move(later.changes);
        } else {
            changes.reserve(changes.size() + later.changes.size());
            for (auto& change : later.changes) changes.push_back(std::move(change));
        }
        seq = later.seq;
    }
};

}  // namespace platform
