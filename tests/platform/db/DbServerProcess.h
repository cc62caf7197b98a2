#pragma once
// Runs the dbserver binary for a test: on a free port, with its stdin on a pipe so a crashed test
// leaves no server behind, and its stderr in a file beside the test's other evidence.
#include <chrono>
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

    // Starts `dbserver --port 0 --exit-on-stdin-eof` plus `args` and waits for its "listening"
    // line. False (with `error`) when it didn't come within a cap that only a server that never
    // starts reaches, however loaded the machine.
    bool Start(const std::vector<std::string>& args, const std::filesystem::path& stderrFile, std::string& error);
    // Closes stdin, waits up to `grace` for the child to exit, then kills it by pid. Returns its
    // exit status, or -1 when it had to be killed.
    int Stop(std::chrono::milliseconds grace = std::chrono::seconds(2));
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

}  // namespace platform::db::testing
