#pragma once
// Engine-wide log. Everything the engine and the game report to developers goes through here;
// tests attach a sink to read what was said.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogRecord {
    LogLevel level;
    std::string text;
};

using LogSinkFn = std::function<void(const LogRecord&)>;

class Log {
public:
    // Sinks are called in the order added; the id removes one again.
    static int AddSink(LogSinkFn sink);
    static void RemoveSink(int id);
    // Whether records are also written to standard error (on by default).
    static void SetConsole(bool on);
    static void SetMinimumLevel(LogLevel level);

    static void Write(LogLevel level, std::string_view text);
    // Writes only the first time this key is seen in the process, so a fault hit every frame
    // is reported once per cause.
    static void WriteOnce(LogLevel level, std::string_view key, std::string_view text);
    static void ForgetOnceKeys();
};

template <typename... Args>
void LogDebug(fmt::format_string<Args...> f, Args&&... args) {
    Log::Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogInfo(fmt::format_string<Args...> f, Args&&... args) {
    Log::Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> f, Args&&... args) {
    Log::Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> f, Args&&... args) {
    Log::Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarningOnce(std::string_view key, fmt::format_string<Args...> f, Args&&... args) {
    Log::WriteOnce(LogLevel::Warning, key, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogErrorOnce(std::string_view key, fmt::format_string<Args...> f, Args&&... args) {
    Log::WriteOnce(LogLevel::Error, key, fmt::format(f, std::forward<Args>(args)...));
}

// Collects records for the lifetime of a test scope.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& records() const { return records_; }
    int Count(LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    void Clear() { records_.clear(); }

private:
    int id_ = 0;
    std::vector<LogRecord> records_;
};

}  // namespace engine
