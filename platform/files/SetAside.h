#pragma once
// Moving a damaged store out of the way, so the game can start clean while the old bytes stay
// available for a support request.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Renames `file` and its SQLite sidecars (-wal, -shm) to "<file>.damaged-<UTC yyyymmddThhmmssZ>"
// (sidecars keep their suffix), so a stale WAL can't be applied to a fresh file. Keeps the
// `keep` newest set-aside sets of that file. Gives the new name of the main file (or of the
// first sidecar moved, for orphans), none when nothing could be moved.
std::optional<std::string> SetAsideDamaged(const std::filesystem::path& file, int keep = 3);

// Only the sidecars, for a -wal or -shm whose database file is gone.
std::optional<std::string> SetAsideOrphanSidecars(const std::filesystem::path& file, int keep = 3);

}  // namespace platform
