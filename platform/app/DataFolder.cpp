/*
 * Prepares the data folder and guards it against a second process. Open yields a DataFolder once
 * the path is known to be a directory, and Acquire then takes a lock on a file inside it. The lock
 * lives as long as the descriptor its InstanceLock owns, so the caller has to keep that object.
 */
#include "platform/app/DataFolder.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

std::optional<DataFolder> DataFolder::Open(const std::filesystem::path& path) {
    if (path.empty()) {
        engine::LogError("platform.data: no data folder (no data.dir, XDG_DATA_HOME or HOME)");
        return std::nullopt;
    }
    std::error_code ec;
    auto absolute = std::filesystem::absolute(path, ec);
    if (ec) absolute = path;
    if (!std::filesystem::is_directory(absolute, ec)) {
        // Missing parents get default permissions; an error here isn't tested because the mkdir
        // below then fails and reports it.
        if (absolute.has_parent_path()) std::filesystem::create_directories(absolute.parent_path(), ec);
        // EEXIST may mean another process just made the folder or that a plain file has the name;
        // the stat below tells which.
        if (::mkdir(absolute.c_str(), 0700) != 0 && errno != EEXIST) {
            engine::LogError("platform.data: cannot create the data folder {}: {}", absolute.string(),
                             std::strerror(errno));
            return std::nullopt;
        }
    }
    struct stat st {};
    if (::stat(absolute.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        engine::LogError("platform.data: the data folder {} is not a directory", absolute.string());
        return std::nullopt;
    }
    return DataFolder(absolute);
}

std::optional<InstanceLock> InstanceLock::Acquire(const DataFolder& folder, std::string* why, bool* inUse) {
    if (inUse) *inUse = false;
    auto path = folder.Path() / "instance.lock";
    // O_CLOEXEC keeps the descriptor, and so the lock, out of programs started with exec.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        if (why) *why = std::string("cannot open instance.lock: ") + std::strerror(errno);
        return std::nullopt;
    }
    // The kernel drops the lock when the descriptor closes or the process ends, so a leftover
    // instance.lock file blocks nobody.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may change errno.
        int err = errno;
        ::close(fd);
        if (why) *why = err == EWOULDBLOCK ? "data folder in use" : std::string("cannot lock: ") + std::strerror(err);
        if (inUse) *inUse = err == EWOULDBLOCK;
        return std::nullopt;
    }
    return InstanceLock(fd);
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is released before the other is taken over.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
