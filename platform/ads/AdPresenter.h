#pragma once
// Where a test advertisement is drawn. The platform never draws: apps/game implements this with
// a canvas above everything that swallows input, and tests record what would be shown.
#include "platform/ads/AdEvent.h"

#include <string>
#include <vector>

namespace platform {

struct AdPlaceholder {
    bool showing = false;
    AdKind kind = AdKind::Rewarded;
    double secondsLeft = 0;
    std::string title{"Test advertisement"};
};

class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // Called when a placeholder opens, on every frame while it shows (seconds left counting
    // down), and once with showing == false when it closes.
    virtual void Present(const AdPlaceholder& state) = 0;
};

// Keeps the latest state, so a headless run or a test can read what a player would see.
class RecordingPresenter final : public AdPresenter {
public:
    void Present(const AdPlaceholder& state) override {
        if (state.showing && !current_.showing) ++opened_;
        current_ = state;
    }
    const AdPlaceholder& Current() const { return current_; }
    int TimesOpened() const { return opened_; }

private:
    AdPlaceholder current_;
    int opened_ = 0;
};

}  // namespace platform
