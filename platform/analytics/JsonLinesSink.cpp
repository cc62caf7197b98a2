/*
 * Writes events to a log file opened on the first Record and kept open until rotation or
 * destruction. Record opens if needed, rotates when the size has reached the limit, then appends
 * one line and adds the bytes written to its running size. File errors become warnings and lose
 * the event at most, so the game carries on.
 */
#include "platform/analytics/JsonLinesSink.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

namespace platform {

JsonLinesSink::JsonLinesSink(const std::filesystem::path& dataFolder, std::uint64_t rotateBytes)
    : folder_(dataFolder / "analytics"), rotateBytes_(rotateBytes) {}

JsonLinesSink::~JsonLinesSink() {
    if (fd_ >= 0) ::close(fd_);
}

std::string JsonLinesSink::Line(const AnalyticsEvent& event) {
    nlohmann::ordered_json line;
    line["time"] = event.time;
    line["event"] = event.name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Parameters keep the caller's order; a repeated name keeps its first place but takes the last
    // value.
    for (const auto& [name, value] : event.params) params[name] = value;
    line["params"] = std::move(params);
    // Texts come from game code and may hold broken UTF-8; a replacement character beats a throw.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool JsonLinesSink::OpenFile() {
    if (fd_ >= 0) return true;
    // Creates one level only, so the data folder itself must already exist.
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) {
        engine::LogWarningOnce("analytics-folder", "platform.analytics: cannot create {}: {}", folder_.string(),
                               std::strerror(errno));
        return false;
    }
    auto file = folder_ / "events.jsonl";
    // O_NOFOLLOW makes the open fail if the file name is a symbolic link.
    fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        engine::LogWarningOnce("analytics-open", "platform.analytics: cannot open {}: {}", file.string(),
                               std::strerror(errno));
        return false;
    }
    struct stat st {};
    // Starting from the size on disk lets the rotation limit count what earlier runs wrote.
    size_ = ::fstat(fd_, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    return true;
}

void JsonLinesSink::Record(const AnalyticsEvent& event) {
    if (!OpenFile()) return;
    // Tested before the write, so a file may pass the limit by part of its last line.
    if (size_ >= rotateBytes_) {
        ::close(fd_);
        fd_ = -1;
        std::error_code ec;
        // The rename replaces an older events.1.jsonl, so one past file is kept. If it fails, the
        // reopened file is the same one and events go on being appended.
        std::filesystem::rename(folder_ / "events.jsonl", folder_ / "events.1.jsonl", ec);
        if (!OpenFile()) return;
    }
    std::string line = Line(event) + "\n";
    ssize_t n = ::write(fd_, line.data(), line.size());
    if (n != static_cast<ssize_t>(line.size())) {
        engine::LogWarningOnce("analytics-write", "platform.analytics: writing an event failed: {}",
                               n < 0 ? std::strerror(errno) : "short write");
    }
    if (n > 0) size_ += static_cast<std::uint64_t>(n);
}

void JsonLinesSink::Flush() {
    if (fd_ >= 0) ::fdatasync(fd_);
}

}  // namespace platform
