/*
 * Stores, reads, removes and probes small files through directory descriptors instead of joined
 * paths. Each public call has OpenFolder walk from the data folder through files/ to the name's
 * own folder, then works on the last name relative to that descriptor. Write goes through a
 * temporary file that is renamed over the real one, while Read checks type and size on the open
 * descriptor before it takes any bytes. Apart from the counter for temporary names, calls share
 * nothing but the root path.
 */
#include "platform/files/Files.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// Sole owner of one descriptor, closed on scope exit; -1 means none. Copying is deleted because
// two owners would close the same number twice.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// On failure the result is -1 with the reason in errno. EEXIST from mkdirat is accepted because
// another process may create the folder between the two calls; the second openat still refuses a
// link or a plain file there.
int OpenSubfolder(int parent, const char* name, bool create) {
    int fd = ::openat(parent, name, kDirFlags);
    if (fd < 0 && errno == ENOENT && create) {
        if (::mkdirat(parent, name, 0700) != 0 && errno != EEXIST) return -1;
        fd = ::openat(parent, name, kDirFlags);
    }
    return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::atomic<unsigned> g_tempCounter{0};

}  // namespace

// The root itself is never created, only files/ and the folder below it. The caller owns the
// returned descriptor, which stays usable after the parents close on return.
int Files::OpenFolder(const FileName& name, bool create) const {
    Fd data(::open(root_.c_str(), kDirFlags));
    if (data.get() < 0) return -1;
    Fd files(OpenSubfolder(data.get(), "files", create));
    if (files.get() < 0 || name.Folder().empty()) return files.release();
    return OpenSubfolder(files.get(), name.Folder().c_str(), create);
}

bool Files::Write(const FileName& name, std::string_view bytes) {
    Fd dir(OpenFolder(name, true));
    if (dir.get() < 0) {
        engine::LogWarning("platform.files: cannot open the folder of {}: {}", name.Text(), std::strerror(errno));
        return false;
    }
    // A leading '.' can't start a valid FileName, so the temporary never collides with a real file.
    std::string temp = ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter++) + "-" + name.Name();
    Fd out(::openat(dir.get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (out.get() < 0) {
        engine::LogWarning("platform.files: cannot write {}: {}", name.Text(), std::strerror(errno));
        return false;
    }
    // The bytes are forced to disk before the rename, otherwise a crash could leave the real name
    // pointing at an incomplete file.
    bool ok = WriteAll(out.get(), bytes) && ::fsync(out.get()) == 0;
    // Released first, so the destructor can't close the same number again. A failed close counts
    // as a failed write.
    int closed = ::close(out.release());
    ok = ok && closed == 0 && ::renameat(dir.get(), temp.c_str(), dir.get(), name.Name().c_str()) == 0;
    if (!ok) {
        engine::LogWarning("platform.files: writing {} failed: {}", name.Text(), std::strerror(errno));
        ::unlinkat(dir.get(), temp.c_str(), 0);
        return false;
    }
    ::fsync(dir.get());
    return true;
}

std::optional<std::string> Files::Read(const FileName& name, std::size_t maxBytes) const {
    Fd dir(OpenFolder(name, false));
    if (dir.get() < 0) return std::nullopt;
    // O_NONBLOCK keeps the open from hanging on a FIFO without a writer; the S_ISREG check then
    // turns it away.
    Fd in(::openat(dir.get(), name.Name().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (in.get() < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return std::nullopt;
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    // Read one byte past the expected size, so a file that grew after fstat still hits the cap.
    char extra = 0;
    while (true) {
        char* at = got < bytes.size() ? bytes.data() + got : &extra;
        std::size_t want = got < bytes.size() ? bytes.size() - got : 1;
        ssize_t n = ::read(in.get(), at, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        // A byte beyond the fstat size means the file grew, so the read is given up. One that
        // shrank ends early and is returned at its shorter length.
        if (got >= bytes.size()) return std::nullopt;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

bool Files::Remove(const FileName& name) {
    Fd dir(OpenFolder(name, false));
    if (dir.get() < 0) return false;
    return ::unlinkat(dir.get(), name.Name().c_str(), 0) == 0;
}

bool Files::Exists(const FileName& name) const {
    Fd dir(OpenFolder(name, false));
    if (dir.get() < 0) return false;
    struct stat st {};
    return ::fstatat(dir.get(), name.Name().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform
