#pragma once
// The persistent data folder: preferences, the embedded database, the install id, settings.json,
// analytics and the game's own files all live here, and nowhere else.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class DataFolder {
public:
    // Creates the folder (and missing parents) when needed; the folder itself is 0700 since it may
    // hold credentials. None, with the reason logged, when it can't be made or isn't a directory.
    static std::optional<DataFolder> Open(const std::filesystem::path& path);

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

// Held for the run, so that two game processes never share one preference store or database.
class InstanceLock {
public:
    // None when another process holds the folder ("data folder in use", and `inUse` set) or the
    // lock file can't be made.
    static std::optional<InstanceLock> Acquire(const DataFolder& folder, std::string* why = nullptr,
                                               bool* inUse = nullptr);

    InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// The process exit code of a game that finds its data folder in use.
inline constexpr int kExitDataFolderInUse = 3;

}  // namespace platform
