#pragma once
// Named game events with text parameters, checked here and handed to a sink. Posting them to a
// collector is not built: the sink's record is the only one.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsEvent {
    std::string time;  // ISO UTC with milliseconds
    std::string name;
    AnalyticsParams params;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Record(const AnalyticsEvent& event) = 0;
    virtual void Flush() {}
};

class Analytics {
public:

    explicit Analytics(std::unique_ptr<AnalyticsSink> sink, std::function<std::string()> isoNow);

    // Event names are [a-z][a-z0-9_]{0,39}, parameter names [A-Za-z][A-Za-z0-9_]{0,39}, texts at
    // most 100 bytes. A bad event is dropped with a warning, never thrown.
    void Log(std::string_view event, AnalyticsParams params = {});
    void Log(std::string_view event, std::string_view param, std::string_view value) {
        Log(event, AnalyticsParams{{std::string(param), std::string(value)}});
    }
    void Flush() { sink_->Flush(); }

    AnalyticsSink& Sink() { return *sink_; }

    static bool IsValidEventName(std::string_view name);
    static bool IsValidParamName(std::string_view name);

private:
    std::unique_ptr<AnalyticsSink> sink_;
    std::function<std::string()> isoNow_;
};

}  // namespace platform
