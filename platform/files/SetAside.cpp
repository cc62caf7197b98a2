/*
 * Renames a database file and its sidecars to a shared, timestamped name, then deletes the oldest
 * such sets. Both public functions go through Move, differing only in whether the main file is
 * taken along. Move picks a free target first, renames the main file before the sidecars, and
 * prunes last, so the set just made counts among those kept.
 */
#include "platform/files/SetAside.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace platform {
namespace {

constexpr const char* kSidecars[] = {"-wal", "-shm"};

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, const std::string& suffix) {
    return std::filesystem::path(p.string() + suffix);
}

// The base name for a new set: unique even when two sets are made within one second.
std::filesystem::path FreeTarget(const std::filesystem::path& file) {
    // The candidates run "x.damaged-<stamp>", then "-2", "-3" and so on. Sidecar names are tested
    // too, because a set made from orphans has no main file to show that the name is taken.
    std::string base = file.string() + ".damaged-" + UtcStamp();
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = std::filesystem::exists(candidate, ec);
        for (auto suffix : kSidecars) taken = taken || std::filesystem::exists(candidate + suffix, ec);
        if (!taken) return candidate;
    }
}

// Counts sets, not files: stripping the sidecar suffix folds "x.damaged-S", "x.damaged-S-wal" and
// "x.damaged-S-shm" into one entry. A folder that can't be opened yields no entries, so nothing is
// deleted.
void PruneOldSets(const std::filesystem::path& file, int keep) {
    std::error_code ec;
    auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    std::string prefix = file.filename().string() + ".damaged-";
    std::vector<std::string> sets;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        for (auto suffix : kSidecars) {
            std::string s = suffix;
            if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0) {
                name.resize(name.size() - s.size());
            }
        }
        if (std::find(sets.begin(), sets.end(), name) == sets.end()) sets.push_back(name);
    }
    if (static_cast<int>(sets.size()) <= keep) return;
    // The UTC stamp sorts by time as text.
    std::sort(sets.begin(), sets.end());
    // With 5 sets and keep = 3, i takes 0 and 1, so the two oldest go. Adding keep to i avoids an
    // unsigned subtraction that could wrap.
    for (std::size_t i = 0; i + static_cast<std::size_t>(keep) < sets.size(); ++i) {
        auto base = folder / sets[i];
        std::filesystem::remove(base, ec);
        for (auto suffix : kSidecars) std::filesystem::remove(WithSuffix(base, suffix), ec);
    }
}

std::optional<std::string> Move(const std::filesystem::path& file, bool includeMain, int keep) {
    std::error_code ec;
    auto target = FreeTarget(file);
    std::optional<std::string> moved;
    // symlink_status looks at the entry itself, so even a dangling link is moved out of the way.
    if (includeMain && std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        std::filesystem::rename(file, target, ec);
        if (ec) {
            engine::LogError("platform.files: cannot set {} aside: {}", file.string(), ec.message());
            // Leaves before the sidecars are touched, so they stay next to the database file they
            // belong to.
            return std::nullopt;
        }
        moved = target.filename().string();
    }
    for (auto suffix : kSidecars) {
        auto side = WithSuffix(file, suffix);
        if (!std::filesystem::exists(std::filesystem::symlink_status(side, ec))) continue;
        auto sideTarget = WithSuffix(target, suffix);
        std::filesystem::rename(side, sideTarget, ec);
        if (ec) {
            // A sidecar left behind would be replayed into the fresh file; removing it is the lesser loss.
            engine::LogError("platform.files: cannot set {} aside ({}); removing it", side.string(), ec.message());
            std::filesystem::remove(side, ec);
            continue;
        }
        // The main file's name takes precedence; a sidecar's name is reported only when no main
        // file was moved.
        if (!moved) moved = sideTarget.filename().string();
    }
    PruneOldSets(file, keep);
    return moved;
}

}  // namespace

std::optional<std::string> SetAsideDamaged(const std::filesystem::path& file, int keep) {
    return Move(file, true, keep);
}

std::optional<std::string> SetAsideOrphanSidecars(const std::filesystem::path& file, int keep) {
    return Move(file, false, keep);
}

}  // namespace platform
