/*
 * Runs dbserver as a child process for the tests. Start spawns it on a port of the system's choice
 * and learns the number from the line the child prints. Stop asks it to exit by closing its stdin
 * and falls back to Kill when the grace time runs out. pid_ is -1 again once the child is reaped,
 * so a repeated Stop or Kill does nothing.
 */
#include "DbServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace platform::db::testing {

bool DbServerProcess::Start(const std::vector<std::string>& args, const std::filesystem::path& stderrFile,
                            std::string& error) {
    int in[2], out[2];
    // Close-on-exec keeps the child from inheriting the write end of its own stdin, which would
    // stop it from ever seeing end of file. The dup2 copies made below don't carry the flag.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        error = "pipe failed";
        return false;
    }
    std::vector<std::string> argv{GAME_DBSERVER_PATH, "--port", "0", "--exit-on-stdin-eof"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    // These pointers refer into argv, so it must not change from here until the spawn.
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const int rc = posix_spawn(&pid_, raw[0], &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    // With the parent's copy closed, a child that dies early ends the read below at once instead
    // of at the deadline.
    close(out[1]);
    stdinFd_ = in[1];
    if (rc != 0) {
        pid_ = -1;
        close(out[0]);
        error = "cannot start " GAME_DBSERVER_PATH;
        return false;
    }

    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (line.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{out[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[128];
        const auto n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    const std::string prefix = "listening http://127.0.0.1:";
    if (line.rfind(prefix, 0) != 0) {
        error = "no listening line from dbserver: '" + line + "'";
        Kill();
        return false;
    }
    port_ = std::stoi(line.substr(prefix.size()));
    return true;
}

int DbServerProcess::Stop(std::chrono::milliseconds grace) {
    if (pid_ <= 0) return -1;
    if (stdinFd_ >= 0) {
        close(stdinFd_);
        stdinFd_ = -1;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + grace;
    for (;;) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Kill();
    return -1;
}

void DbServerProcess::Kill() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        // Waiting after the kill reaps the child, so no zombie is left.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (stdinFd_ >= 0) {
        close(stdinFd_);
        stdinFd_ = -1;
    }
}

}  // namespace platform::db::testing
