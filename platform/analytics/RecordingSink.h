/*
 * Stores a copy of each recorded event in arrival order, so a test can inspect them after the
 * caller's event is gone.
 */
#pragma once
// Keeps events in memory, for tests.
#include "platform/analytics/Analytics.h"

#include <vector>

namespace platform {

class RecordingSink final : public AnalyticsSink {
public:
    void Record(const AnalyticsEvent& event) override { events_.push_back(event); }
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::vector<AnalyticsEvent> events_;
};

}  // namespace platform
