#pragma once
// Runs the game binary as a separate process for a test: its stdin on /dev/null, stdout and
// stderr in files, and the sanitizers' options passed on, so a fault in the game fails its run as
// it would fail a test. A run that outlives its cap, which no working run comes near, is killed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/AppInfo.h"
#include "platform/app/PlatformSettings.h"
#include "platform/common/ScratchFolder.h"

namespace apptest {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;  // -1: killed, by the test's cap or a signal
    std::string out;
};

// Starts the game with `env` as its environment; -1 (a failure added) when it cannot start.
inline pid_t StartGame(const std::vector<std::string>& args, std::vector<std::string> env, const fs::path& outFile) {
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
    }
    std::vector<std::string> argv{GAME_APP_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> rawArgs, rawEnv;
    for (auto& a : argv) rawArgs.push_back(const_cast<char*>(a.c_str()));
    rawArgs.push_back(nullptr);
    for (auto& e : env) rawEnv.push_back(const_cast<char*>(e.c_str()));
    rawEnv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (outFile.string() + ".err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, rawArgs[0], &actions, nullptr, rawArgs.data(), rawEnv.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << GAME_APP_PATH;
        return -1;
    }
    return pid;
}

// Waits for the game started with `outFile`, killing it past `cap`.
inline Outcome WaitGame(pid_t pid, const fs::path& outFile, std::chrono::seconds cap = std::chrono::minutes(2)) {
    if (pid <= 0) return {};
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + cap;
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() >= until) {
            ADD_FAILURE() << "the game did not end; killed";
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, platform::testing::ReadAll(outFile)};
}

// Runs the game to its end. `whileRunning`, when given, runs once the process has started.
inline Outcome RunGame(const std::vector<std::string>& args, std::vector<std::string> env, const fs::path& outFile,
                       const std::function<void(pid_t)>& whileRunning = {}) {
    const pid_t pid = StartGame(args, std::move(env), outFile);
    if (pid > 0 && whileRunning) whileRunning(pid);
    return WaitGame(pid, outFile);
}

// The application id the game runs under, from the content's settings alone.
inline std::string AppId() {
    platform::SettingsSources sources;
    sources.contentFile = fs::path(GAME_CONTENT_DIR) / "settings" / "platform.json";
    sources.environment = [](const std::string&) { return std::optional<std::string>{}; };
    return platform::AppInfo::Id(platform::PlatformSettings::Load(sources));
}

// The last line of a headless run: "headless outcome=…" when it played, "headless frames=…" when it
// only ran the scene.
inline std::string Summary(const std::string& out) {
    const std::size_t at = out.rfind("headless ");
    if (at == std::string::npos || (at > 0 && out[at - 1] != '\n')) return {};
    return out.substr(at);
}

}  // namespace apptest
