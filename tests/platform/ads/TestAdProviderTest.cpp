/*
 * Drives the test ad provider on simulated time: each Pump call moves its clock by a tenth of a
 * second, so delays and countdowns pass without waiting. Events arrive through a listener that
 * appends them to a vector, and the tests compare the order of their types. A recording presenter
 * shows what would be on screen. Reachability is forced on or off, so the machine's own network
 * plays no part.
 */
#include "platform/ads/TestAdProvider.h"

#include "platform/app/Reachability.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

using Type = AdEvent::Type;

class TestAds : public ::testing::Test {
protected:
    TestAds() : online(PlatformSettings{}) {
        online.Force(true);
        ads.SetListener([this](const AdEvent& e) { events.push_back(e); });
    }
    // Ten steps of 0.1 add up to slightly less than 1.0 in floating point, so the tests run a
    // frame beyond each limit.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ads.Pump(0.1);
    }
    std::vector<Type> Types() const {
        std::vector<Type> out;
        for (auto& e : events) out.push_back(e.type);
        return out;
    }
    // Eleven frames make 1.1 seconds, past the 1.0 second load delay. The events are cleared so
    // that the caller sees only what follows. A failed ASSERT here leaves this helper, not the
    // calling test.
    void LoadReady(AdKind kind) {
        ads.Load(kind, "unit");
        Frames(11);
        ASSERT_TRUE(ads.IsReady(kind));
        events.clear();
    }

    // The provider holds on to the presenter and the reachability object, so both are declared
    // before it and outlive it.
    Reachability online;
    RecordingPresenter presenter;
    TestAdProvider ads{TestAdSettings{.loadDelaySeconds = 1.0, .showSeconds = 3.0}, presenter, &online};
    std::vector<AdEvent> events;
};

TEST_F(TestAds, ARewardedVideoShowsItsCountdownThenRewards) {
    bool initialized = false;
    ads.Initialize([&] { initialized = true; });
    EXPECT_FALSE(initialized) << "never inside the call";
    ads.Load(AdKind::Rewarded, "test-rewarded");
    // Half a second is enough for the initialize callback but not for the load; the six frames
    // further down bring the total to 1.1 seconds.
    Frames(5);
    EXPECT_TRUE(initialized);
    EXPECT_FALSE(ads.IsReady(AdKind::Rewarded)) << "loads after the delay";
    Frames(6);
    EXPECT_TRUE(ads.IsReady(AdKind::Rewarded));
    EXPECT_EQ(Types(), std::vector<Type>{Type::Loaded});
    events.clear();

    ads.Show(AdKind::Rewarded);
    EXPECT_FALSE(ads.IsReady(AdKind::Rewarded)) << "showing uses the ad up";
    // Show puts the ad on screen at once, but its events wait for the next Pump.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(presenter.Current().showing);
    // One of the three seconds passes, leaving 2.0; the 21 frames after that reach 3.1 and end the
    // show.
    Frames(10);
    EXPECT_TRUE(presenter.Current().showing);
    EXPECT_NEAR(presenter.Current().secondsLeft, 2.0, 1e-6);
    EXPECT_EQ(presenter.Current().kind, AdKind::Rewarded);
    Frames(21);
    EXPECT_FALSE(presenter.Current().showing);
    EXPECT_EQ(Types(), (std::vector<Type>{Type::Opened, Type::Impression, Type::Paid, Type::Rewarded, Type::Closed}));
    EXPECT_EQ(events[3].amount, 1);
    EXPECT_EQ(events[3].rewardType, "reward");
    EXPECT_EQ(events[2].currency, "XXX");
}

TEST_F(TestAds, SwitchesGiveEachFailurePath) {
    struct Case {
        const char* name;
        TestAdSettings switches;
        bool offline;
        AdKind kind;
        std::vector<Type> expected;
        std::string error;
    };
    // Rows set only the switches; both durations are overwritten in the loop.
    const Case cases[] = {
        {"no fill", {.noFill = true}, false, AdKind::Rewarded, {Type::LoadFailed, Type::ShowFailed}, "no fill"},
        {"offline", {}, true, AdKind::Interstitial, {Type::LoadFailed, Type::ShowFailed}, "network"},
        {"failure to show", {.failShow = true}, false, AdKind::Rewarded,
         {Type::Loaded, Type::ShowFailed}, "test failure"},
        {"closed early", {.closeEarly = true}, false, AdKind::Rewarded,
         {Type::Loaded, Type::Opened, Type::Impression, Type::Closed}, ""},
        {"interstitial", {}, false, AdKind::Interstitial,
         {Type::Loaded, Type::Opened, Type::Impression, Type::Paid, Type::Closed}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row gets its own network state, presenter and provider, so no switch or loaded ad
        // carries over.
        Reachability net{PlatformSettings{}};
        net.Force(!c.offline);
        RecordingPresenter shown;
        TestAdSettings s = c.switches;
        s.loadDelaySeconds = 0.5;
        s.showSeconds = 1.0;
        TestAdProvider provider(s, shown, &net);
        std::vector<AdEvent> seen;
        provider.SetListener([&](const AdEvent& e) { seen.push_back(e); });
        provider.Load(c.kind, "unit");
        for (int i = 0; i < 10; ++i) provider.Pump(0.1);
        // Called even when the load failed, which is where ShowFailed comes from in the first two
        // rows.
        provider.Show(c.kind);
        for (int i = 0; i < 20; ++i) provider.Pump(0.1);
        std::vector<Type> types;
        for (auto& e : seen) types.push_back(e.type);
        EXPECT_EQ(types, c.expected);
        if (!c.error.empty()) {
            EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const AdEvent& e) { return e.error == c.error; }));
        }
        // No row may pay out a reward: each one fails, closes early or is an interstitial.
        bool rewarded = false;
        for (auto& e : seen) rewarded = rewarded || e.type == Type::Rewarded;
        EXPECT_FALSE(rewarded);
        EXPECT_FALSE(shown.Current().showing);
    }
}

TEST_F(TestAds, ShowWithoutAnAdAndDestroyMidLoad) {
    ads.Show(AdKind::Interstitial);
    Frames(1);
    ASSERT_EQ(Types(), std::vector<Type>{Type::ShowFailed});
    EXPECT_EQ(events[0].error, "not ready");
    EXPECT_EQ(presenter.TimesOpened(), 0);
    events.clear();

    ads.Load(AdKind::Rewarded, "unit");
    Frames(3);
    ads.Destroy(AdKind::Rewarded);
    // The load was dropped at 0.3 seconds; two more seconds go well past the moment it would have
    // finished.
    Frames(20);
    EXPECT_TRUE(events.empty()) << "a destroyed load raises nothing";
    EXPECT_FALSE(ads.IsReady(AdKind::Rewarded));

    LoadReady(AdKind::Rewarded);
    ads.Show(AdKind::Rewarded);
    Frames(2);
    ads.Destroy(AdKind::Rewarded);
    // Drops the events of the opening, so the check covers only the 4 seconds after Destroy,
    // longer than the whole 3 second show.
    events.clear();
    Frames(40);
    EXPECT_TRUE(events.empty()) << "a destroyed ad stops mid-show";
    EXPECT_FALSE(presenter.Current().showing);
}

}  // namespace
}  // namespace platform
