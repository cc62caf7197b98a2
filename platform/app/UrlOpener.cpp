/*
 * Validates an address, records it, then starts xdg-open with it as a child process. Open passes
 * each address through IsAcceptable before anything else, so rejected ones are neither recorded
 * nor launched. A true result means that the opener was started, or that launching is switched
 * off, not that a page was shown.
 */
#include "platform/app/UrlOpener.h"

#include "engine/log/Log.h"
#include "platform/net/Url.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

extern char** environ;

namespace platform {
namespace {

// The opener program on PATH, or empty.
std::string FindOpener() {
    const char* path = std::getenv("PATH");
    // PATH is searched in order and the first executable match wins; an unset PATH falls back to
    // the two standard folders.
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        auto candidate = std::filesystem::path(dir) / "xdg-open";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

}  // namespace

bool UrlOpener::IsAcceptable(std::string_view url) { return ParseUrl(url).has_value(); }

bool UrlOpener::Open(std::string_view url) {
    if (!IsAcceptable(url)) {
        engine::LogWarning("platform.url: refused to open an address that isn't a plain http(s) URL ({} bytes)",
                           url.size());
        return false;
    }
    std::string text(url);
    // Recorded before any launch is tried, so Opened() also lists addresses whose launch failed.
    opened_.push_back(text);
    if (!launch_) {
        engine::LogInfo("platform.url: would open {}", UrlForLog(text));
        return true;
    }
    std::string opener = FindOpener();
    if (opener.empty()) {
        engine::LogInfo("platform.url: no xdg-open here; open {} yourself", UrlForLog(text));
        return false;
    }
    // posix_spawn takes mutable, null-terminated strings, hence the owned copy of the view.
    char* argv[] = {opener.data(), text.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, opener.c_str(), nullptr, nullptr, argv, environ) != 0) {
        engine::LogWarning("platform.url: could not start {}", opener);
        return false;
    }
    // Reaped off the main thread so the frame never waits on the browser.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace platform
