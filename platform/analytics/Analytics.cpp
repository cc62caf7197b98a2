/*
 * Gatekeeper between game code and the sink. Log checks the event name, then each parameter, and
 * stamps the time only on an event that passes; whatever fails is dropped whole with a warning, so
 * a sink receives only well-formed names and bounded texts from it.
 */
#include "platform/analytics/Analytics.h"

#include "engine/log/Log.h"

namespace platform {
namespace {

// The flags forbid capitals at the start and in the rest: "Level_1" fails as an event name but
// passes as a parameter name. Explicit ranges keep the test to ASCII whatever the locale.
bool NameChars(std::string_view name, bool firstLowerOnly, bool restLowerOnly) {
    if (name.empty() || name.size() > 40) return false;
    auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!(lower(name[0]) || (!firstLowerOnly && upper(name[0])))) return false;
    for (char c : name.substr(1)) {
        if (!(lower(c) || digit(c) || c == '_' || (!restLowerOnly && upper(c)))) return false;
    }
    return true;
}

}  // namespace

bool Analytics::IsValidEventName(std::string_view name) { return NameChars(name, true, true); }
bool Analytics::IsValidParamName(std::string_view name) { return NameChars(name, false, false); }

Analytics::Analytics(std::unique_ptr<AnalyticsSink> sink, std::function<std::string()> isoNow)
    : sink_(std::move(sink)), isoNow_(std::move(isoNow)) {}

void Analytics::Log(std::string_view event, AnalyticsParams params) {
    if (!IsValidEventName(event)) {
        // The cut to 64 bytes bounds both the warning's key and its text when a caller passes
        // something huge.
        engine::LogWarningOnce("analytics-event:" + std::string(event.substr(0, 64)),
                               "platform.analytics: event name '{}' is not [a-z][a-z0-9_]{{0,39}}; dropped",
                               event.substr(0, 64));
        return;
    }
    for (const auto& [name, value] : params) {
        if (!IsValidParamName(name) || value.size() > 100) {
            engine::LogWarningOnce("analytics-param:" + std::string(event),
                                   "platform.analytics: event '{}' has a bad parameter name or a text over 100 bytes; "
                                   "dropped",
                                   event);
            return;
        }
    }
    // Without a clock function the event is still recorded, with an empty time.
    sink_->Record(AnalyticsEvent{isoNow_ ? isoNow_() : std::string(), std::string(event), std::move(params)});
}

}  // namespace platform
