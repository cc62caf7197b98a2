#pragma once
// The built-in provider: fills every request after a short delay and shows a full-screen
// placeholder with a countdown, so every advertisement path of the game can be played and
// tested without a network.
#include "platform/ads/AdPresenter.h"
#include "platform/ads/AdProvider.h"
#include "platform/app/PlatformSettings.h"

#include <array>
#include <optional>
#include <vector>

namespace platform {

class Reachability;

struct TestAdSettings {
    double loadDelaySeconds = 1.0;
    double showSeconds = 3.0;
    bool noFill = false;
    bool failShow = false;
    bool closeEarly = false;

    // ads.test.load_delay_s, show_s, no_fill, fail_show, close_early.
    static TestAdSettings FromSettings(const PlatformSettings& settings);
};

class TestAdProvider final : public AdProvider {
public:
    // Offline (reachability may be null: always online) every load fails with "network".
    TestAdProvider(TestAdSettings settings, AdPresenter& presenter, Reachability* reachability);

    void Initialize(std::function<void()> onReady) override;
    void SetListener(std::function<void(const AdEvent&)> listener) override;
    void Load(AdKind kind, std::string_view unitId) override;
    bool IsReady(AdKind kind) const override;
    void Show(AdKind kind) override;
    void Destroy(AdKind kind) override;
    void Pump(double realDelta) override;

    TestAdSettings& Switches() { return settings_; }

private:
    struct Slot {
        bool ready = false;
        std::optional<double> loadLeft;
    };
    struct Showing {
        AdKind kind;
        double left;
        bool early;
    };
    Slot& SlotOf(AdKind kind) { return slots_[static_cast<int>(kind)]; }
    void Raise(AdEvent event) { queued_.push_back(std::move(event)); }
    void Finish();

    TestAdSettings settings_;
    AdPresenter& presenter_;
    Reachability* reachability_;
    std::function<void(const AdEvent&)> listener_;
    std::vector<std::function<void()>> readyCallbacks_;
    std::array<Slot, 2> slots_{};
    std::optional<Showing> showing_;
    std::vector<AdEvent> queued_;
};

}  // namespace platform
