/*
 * Hands each log record to the registered sinks, then prints it to standard error if the console
 * is on and the level reaches the minimum. One process-wide state holds the sinks, the settings
 * and the once-only keys. WriteOnce filters by key and then goes through Write; LogCapture is
 * itself a sink, storing records until its destructor unregisters it.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, LogSinkFn>> sinks;
    std::set<std::string, std::less<>> onceKeys;
    int nextId = 1;
    bool console = true;
    LogLevel minimum = LogLevel::Info;
};

// Built on the first call, so logging from another file's static initialiser works.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

int Log::AddSink(LogSinkFn sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

void Log::SetConsole(bool on) { State().console = on; }
void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::vector<std::pair<int, LogSinkFn>> sinks;
    {
        // Sinks run from a copy, outside the lock: the mutex is not recursive, so a sink that logs
        // or adds or removes sinks would otherwise deadlock.
        std::lock_guard lock(s.mutex);
        sinks = s.sinks;
    }
    LogRecord record{level, std::string(text)};
    // Sinks see everything, so tests can assert on debug lines; the console honours the level.
    for (auto& [id, sink] : sinks) sink(record);
    if (s.console && level >= s.minimum) {
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
}

void Log::WriteOnce(LogLevel level, std::string_view key, std::string_view text) {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        // The key alone decides: once used for a warning, it also silences an error until
        // ForgetOnceKeys. The lock ends before Write, which takes it again.
        if (!s.onceKeys.emplace(key).second) return;
    }
    Write(level, text);
}

void Log::ForgetOnceKeys() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.onceKeys.clear();
}

LogCapture::LogCapture() {
    id_ = Log::AddSink([this](const LogRecord& r) { records_.push_back(r); });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& r : records_) n += r.level == level ? 1 : 0;
    return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& r : records_) {
        if (r.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
