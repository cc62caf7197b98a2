/*
 * Simulates an ad network with two countdowns, one per kind for loading and one for the ad on
 * screen. Load and Show only set state and queue events; Pump advances the countdowns, turns their
 * ends into more events and then delivers the queue. The presenter is the exception, as it is told
 * at once when a placeholder opens or is destroyed. A kind must reach ready through Load and Pump
 * before Show can open it, and one ad shows at a time.
 */
#include "platform/ads/TestAdProvider.h"

#include "engine/log/Log.h"
#include "platform/app/Reachability.h"

#include <algorithm>

namespace platform {

const char* ToText(AdEvent::Type type) {
    switch (type) {
        case AdEvent::Type::Loaded: return "Loaded";
        case AdEvent::Type::LoadFailed: return "LoadFailed";
        case AdEvent::Type::Opened: return "Opened";
        case AdEvent::Type::Impression: return "Impression";
        case AdEvent::Type::Paid: return "Paid";
        case AdEvent::Type::Clicked: return "Clicked";
        case AdEvent::Type::Rewarded: return "Rewarded";
        case AdEvent::Type::Closed: return "Closed";
        case AdEvent::Type::ShowFailed: return "ShowFailed";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

const char* ToText(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }

TestAdSettings TestAdSettings::FromSettings(const PlatformSettings& settings) {
    return TestAdSettings{settings.Double("ads.test.load_delay_s", 1.0, 0.0, 60.0),
                          settings.Double("ads.test.show_s", 3.0, 0.1, 120.0), settings.Bool("ads.test.no_fill", false),
                          settings.Bool("ads.test.fail_show", false), settings.Bool("ads.test.close_early", false)};
}

TestAdProvider::TestAdProvider(TestAdSettings settings, AdPresenter& presenter, Reachability* reachability)
    : settings_(settings), presenter_(presenter), reachability_(reachability) {}

void TestAdProvider::Initialize(std::function<void()> onReady) {
    // Held until the next pump, so the callback never runs inside Initialize.
    if (onReady) readyCallbacks_.push_back(std::move(onReady));
}

void TestAdProvider::SetListener(std::function<void(const AdEvent&)> listener) { listener_ = std::move(listener); }

void TestAdProvider::Load(AdKind kind, std::string_view) {
    Slot& slot = SlotOf(kind);
    if (slot.ready || slot.loadLeft) return;  // one held or coming is enough
    slot.loadLeft = settings_.loadDelaySeconds;
}

bool TestAdProvider::IsReady(AdKind kind) const { return slots_[static_cast<int>(kind)].ready; }

void TestAdProvider::Show(AdKind kind) {
    Slot& slot = SlotOf(kind);
    // An ad already on screen blocks both kinds. The refused request leaves a loaded ad ready for
    // a later Show.
    if (!slot.ready || showing_) {
        Raise({.type = AdEvent::Type::ShowFailed, .kind = kind, .error = showing_ ? "already showing" : "not ready"});
        return;
    }
    // Cleared before the failure switch is tested, so a simulated show failure also uses up the ad
    // and needs a new Load.
    slot.ready = false;
    if (settings_.failShow) {
        Raise({.type = AdEvent::Type::ShowFailed, .kind = kind, .error = "test failure"});
        return;
    }
    bool early = settings_.closeEarly;
    // An early close halves the real time: with 3 seconds set, the placeholder goes after 1.5.
    showing_ = Showing{kind, early ? settings_.showSeconds / 2 : settings_.showSeconds, early};
    presenter_.Present({.showing = true, .kind = kind, .secondsLeft = settings_.showSeconds});
    Raise({.type = AdEvent::Type::Opened, .kind = kind});
    Raise({.type = AdEvent::Type::Impression, .kind = kind});
}

void TestAdProvider::Destroy(AdKind kind) {
    Slot& slot = SlotOf(kind);
    slot.ready = false;
    slot.loadLeft.reset();
    // Events raised but not yet delivered go too, or the listener would hear of an ad it has
    // dropped.
    std::erase_if(queued_, [kind](const AdEvent& e) { return e.kind == kind; });
    if (showing_ && showing_->kind == kind) {
        showing_.reset();
        presenter_.Present({.showing = false, .kind = kind, .secondsLeft = 0});
    }
}

// Needs an ad on screen, since it reads showing_ unchecked. It queues Paid, Rewarded and Closed in
// that order, so a listener knows about the reward by the time it sees the close. A rewarded ad
// closed early yields Closed alone, while an interstitial yields Paid and Closed either way.
void TestAdProvider::Finish() {
    // Copied because the reset on the next line destroys the original.
    Showing done = *showing_;
    showing_.reset();
    presenter_.Present({.showing = false, .kind = done.kind, .secondsLeft = 0});
    bool rewarded = done.kind == AdKind::Rewarded;
    if (!(rewarded && done.early)) {
        Raise({.type = AdEvent::Type::Paid, .kind = done.kind, .valueMicros = 0, .currency = "XXX"});
    }
    if (rewarded && !done.early) {
        Raise({.type = AdEvent::Type::Rewarded, .kind = done.kind, .amount = 1, .rewardType = "reward"});
    }
    Raise({.type = AdEvent::Type::Closed, .kind = done.kind});
}

void TestAdProvider::Pump(double realDelta) {
    // The index doubles as the AdKind value, so slots and enumerators must keep the same order and
    // count.
    for (int k = 0; k < 2; ++k) {
        Slot& slot = slots_[k];
        if (!slot.loadLeft) continue;
        *slot.loadLeft -= realDelta;
        if (*slot.loadLeft > 0) continue;
        slot.loadLeft.reset();
        auto kind = static_cast<AdKind>(k);
        // The network is checked when the delay ends, not when Load was called, so going offline
        // in between fails the load.
        if (reachability_ && !reachability_->IsOnline()) {
            Raise({.type = AdEvent::Type::LoadFailed, .kind = kind, .error = "network"});
        } else if (settings_.noFill) {
            Raise({.type = AdEvent::Type::LoadFailed, .kind = kind, .error = "no fill"});
        } else {
            slot.ready = true;
            Raise({.type = AdEvent::Type::Loaded, .kind = kind});
        }
    }
    if (showing_) {
        showing_->left -= realDelta;
        if (showing_->left <= 0) {
            Finish();
        } else {
            // An early close still shows the full countdown: with 3 seconds set, 1.5 left is shown
            // as 3.0, and it disappears near 1.5.
            double shown = showing_->early ? showing_->left + settings_.showSeconds / 2 : showing_->left;
            presenter_.Present({.showing = true, .kind = showing_->kind, .secondsLeft = shown});
        }
    }

    // Swapped out first: a listener that loads or shows queues events for the next pump.
    auto ready = std::move(readyCallbacks_);
    readyCallbacks_.clear();
    // Ready callbacks run before events, so a listener set inside one still receives this pump's
    // events.
    for (auto& fn : ready) fn();
    auto events = std::move(queued_);
    queued_.clear();
    for (const auto& event : events) {
        if (listener_) listener_(event);
    }
}

}  // namespace platform
