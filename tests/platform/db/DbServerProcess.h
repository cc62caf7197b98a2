#pragma once
// Runs the dbserver binary for a test: on a free port, with its stdin on a pipe so a crashed test
// leaves no server behind, and its stderr in a file beside the test's other evidence.
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace platform::db::testing {

class DbServerProcess {
public:
    DbServerProcess() = default;
    ~DbServerProcess() { Stop(); }
    DbServerProcess(const DbServerProcess&) = delete;
    DbServerProcess& operator=(const DbServerProcess&) = delete;

    // Starts `dbserver --port 0 --exit-on-stdin-eof` plus `args` and waits up to 5 s for its
    // "listening" line. False (with `error`) when it didn't come.
    bool Start(const std::vector<std::string>& args, const std::filesystem::path& stderrFile, std::string& error);
    // Closes stdin, waits up to 2 s, then kills the child by pid. Returns its exit status, or -1.
    int Stop();
    // Kills the child at once, as a crash would.
    void Kill();

    bool Running() const { return pid_ > 0; }
    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int port_ = 0;
};

// A port on loopback that nothing listens on (bound once, then closed).
int UnusedLoopbackPort();

}  // namespace platform::db::testing
