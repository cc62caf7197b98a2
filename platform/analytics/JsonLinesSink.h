#pragma once
// Appends one JSON line per event to analytics/events.jsonl in the data folder. Each line is one
// write on an O_APPEND descriptor, so a crash leaves whole lines and at most one torn last line
// (readers skip it). At 4 MiB the file rotates to events.1.jsonl.
#include "platform/analytics/Analytics.h"

#include <cstdint>
#include <filesystem>

namespace platform {

class JsonLinesSink final : public AnalyticsSink {
public:
    explicit JsonLinesSink(const std::filesystem::path& dataFolder, std::uint64_t rotateBytes = 4u << 20);
    ~JsonLinesSink() override;
    JsonLinesSink(const JsonLinesSink&) = delete;
    JsonLinesSink& operator=(const JsonLinesSink&) = delete;

    void Record(const AnalyticsEvent& event) override;
    void Flush() override;

    // The JSON text of one event, without the line break.
    static std::string Line(const AnalyticsEvent& event);

private:
    bool OpenFile();

    std::filesystem::path folder_;
    std::uint64_t rotateBytes_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace platform
