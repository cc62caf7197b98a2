/*
 * Runs rewarded and interstitial videos against a test ad provider and checks the payment, the
 * frozen clock, the silence, the busy overlay and the notices. The fixture binds the services,
 * builds a small scene with the popups and the overlay, and waits for both kinds of video to load.
 * A rewarded video goes from the request through the confirm popup's countdown to the showing and
 * the callback, and CountDown and PlayTheVideo drive those two stages. An interstitial has no
 * countdown. Much of this state is static, so the destructor puts it back for the next test.
 */
#include "online/ads/WatchAds.h"

#include "core/device/DeviceServices.h"
#include "core/events/EventDispatcher.h"
#include "core/language/LanguageAssets.h"
#include "core/language/LanguageManager.h"
#include "core/state/SavePrefs.h"
#include "core/time/TimeGame.h"
#include "core/ui/GameLayout.h"
#include "core/ui/PopupNotice.h"
#include "core/ui/Popup_UIs.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "online/ads/AdsConfirmManager.h"
#include "online/ads/GoogleAds.h"
#include "online/ads/PopupAdsConfirm.h"
#include "platform/ads/AdPresenter.h"
#include "platform/ads/TestAdProvider.h"
#include "platform/app/Reachability.h"
#include "platform/common/ScratchFolder.h"
#include "platform/task/Services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::GameObject;

class WatchAdsTest : public ::testing::Test {
protected:
    // Loading takes half a second and a showing one second. The frame counts in the tests are
    // chosen against these two values, at 60 frames to the second.
    WatchAdsTest()
        : services(platform::Services::ForTests(dir.Path(), {{"ads.test.load_delay_s", "0.5"}, {"ads.test.show_s", "1"}})) {
        SavePrefs::SetStore(&services->Prefs());
        DeviceServices::Bind(*services);
        GoogleAds::Bind(services->Ads());
        EventDispatcher::Clear();
        language::LanguageAssets texts;
        texts.languageDefault = "English";
        texts.textAssets = {{"Test",
                             "Key\tEnglish\n"
                             "notice_ads_notReady\tNo video yet\n"
                             "notice_noInternet\tNo internet\n"
                             "notice_no_ads_loaded\tNo ads\n"}};
        // The texts go in before Reload, so that the language manager finds this small table and
        // the notices can be compared with its English column.
        engine::Resources::Add("LanguageAssets", std::move(texts));
        language::LanguageManager::Reload();
        // The services advance by real time. A video stops the game's clock, so a showing measured
        // in game time would not come to its end.
        rt.beginFrame.AddListener([this](double realDelta) { services->BeginFrame(realDelta); });
        engine::SceneRegistry::Register("AdsScene", [this](engine::Scene&) { Build(); });
        rt.LoadSceneNow("AdsScene");
        TimeGame::Init();
        GoogleAds::CreateInstance();
        // Both videos are ready before a test body starts; 120 frames leave two seconds for a load
        // of half a second.
        rt.StepUntil([] { return WatchAds::IsLoadedVideoRewarded() && WatchAds::IsLoadedVideoInterstitial(); }, 120);
    }
    ~WatchAdsTest() override {
        // A test that stops halfway can leave the sound paused or the clock frozen, so both are
        // released here. The services themselves are still alive while they are unbound, as
        // members are destroyed after this body.
        engine::AudioListener::SetPause(false);
        TimeGame::ResetFactors();
        GoogleAds::Unbind();
        DeviceServices::Unbind();
        SavePrefs::SetStore(nullptr);
        EventDispatcher::Clear();
        language::LanguageManager::Reload();
        engine::SceneRegistry::Clear();
    }

    static GameObject& Rect(const char* name, GameObject& parent, bool active = true) {
        return GameObject::Create(name, {.parent = &parent.transform(), .active = active, .rect = true});
    }

    void Build() {
        GameObject& canvas = GameObject::Create("Canvas", {.rect = true});
        canvas.AddComponent<engine::Canvas>();
        GameObject& popups = Rect("Popups", canvas);
        GameObject& notice = Rect("NoticePopup", popups, false);
        notice.AddComponent<PopupNotice>().describeText = &Rect("Text", notice).AddComponent<engine::Text>();
        GameObject& confirm = Rect("PopupAdsConfirm", popups, false);
        auto& countdown = confirm.AddComponent<PopupAdsConfirm>();
        countdown.countText = &Rect("Count", confirm).AddComponent<engine::Text>();
        popups.AddComponent<Popup_UIs>();
        canvas.AddComponent<AdsConfirmManager>().popup = &countdown;
        GameObject& layout = GameObject::Create("Layout");
        layout.AddComponent<GameLayout>().process = &GameObject::Create("Busy", {.parent = &layout.transform(), .active = false});
    }

    // The cast holds because ForTests is the only source of services in this fixture and it
    // supplies the test provider.
    platform::TestAdProvider& provider() { return static_cast<platform::TestAdProvider&>(services->Ads()); }
    PopupAdsConfirm& popup() { return *AdsConfirmManager::Instance->popup; }
    bool PopupShown() { return popup().gameObject().activeSelf(); }
    // Gives an empty string when the popup is missing or closed, so a check against a text also
    // proves that the popup is open.
    std::string Notice() {
        GameObject* notice = Popup_UIs::Find("NoticePopup");
        if (!notice || !notice->activeSelf()) return {};
        return notice->GetComponentInChildren<engine::Text>()->text();
    }
    // The object stays in the scene all the time and is only switched on and off, so this relies
    // on Find passing over inactive objects.
    bool Busy() { return GameObject::Find("Layout/Busy") != nullptr; }
    bool Frozen() { return TimeGame::TimeScaleAds() == 0.0f && engine::Time::timeScale() == 0.0f; }
    bool Silent() { return engine::AudioListener::pause(); }
    // Feeds the popup its counts by hand, so no frame passes and the state right after the
    // confirming 0 can be checked.
    void CountDown() {
        for (int count : {3, 2, 1, 0}) popup().SetCount(count);
    }
    // Frames until the placeholder has closed and the game's end-of-frame handlers have run.
    void PlayTheVideo() {
        // Up to ten seconds for a showing of one. If the game is not frozen, the wait ends at
        // once.
        rt.StepUntil([this] { return !Frozen(); }, 600);
        rt.Step(2);
    }

    platform::testing::ScratchFolder dir;
    std::unique_ptr<platform::Services> services;
    engine::Runtime rt;
};

TEST_F(WatchAdsTest, AConfirmedVideoFreezesTheGameAndPaysOnlyWhenTheRewardIsGranted) {
    struct Case {
        const char* name;
        bool closeEarly;
        bool failShow;
        int paid;
    };
    // In all three cases the countdown freezes the game first, even where the video then fails to
    // open, so the release has to happen on each way out.
    for (Case c : {Case{"watched", false, false, 1}, Case{"closed early", true, false, 0},
                   Case{"failed to open", false, true, 0}}) {
        SCOPED_TRACE(c.name);
        // The case before used up its video, and the switches below must be set with the next one
        // already loaded.
        ASSERT_TRUE(rt.StepUntil([] { return WatchAds::IsLoadedVideoRewarded(); }, 120));
        provider().Switches().closeEarly = c.closeEarly;
        provider().Switches().failShow = c.failShow;
        int paid = 0;
        WatchAds::WatchRewardedVideo([&paid] { ++paid; });
        ASSERT_TRUE(PopupShown());
        EXPECT_FALSE(Frozen());
        CountDown();
        EXPECT_FALSE(PopupShown());
        EXPECT_TRUE(Frozen());
        EXPECT_TRUE(Silent());
        EXPECT_TRUE(Busy());

        PlayTheVideo();
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(TimeGame::TimeScaleAds(), 1.0f);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(Silent());
        EXPECT_FALSE(Busy());
        // The used-up video makes way for the next.
        EXPECT_TRUE(rt.StepUntil([] { return WatchAds::IsLoadedVideoRewarded(); }, 120));
        // Two more seconds with a new video loaded would bring a second callback to light.
        rt.Step(120);
        EXPECT_EQ(paid, c.paid) << "paid once, never again";
    }
}

TEST_F(WatchAdsTest, TheRewardIsPaidBeforeTheOverlayGoesOff) {
    bool busyWhenPaid = false;
    // The overlay is read inside the callback, since afterwards it is off in any case and the
    // order could not be told.
    WatchAds::WatchRewardedVideo([&] { busyWhenPaid = Busy(); });
    CountDown();
    PlayTheVideo();
    EXPECT_TRUE(busyWhenPaid);
}

TEST_F(WatchAdsTest, WithoutAVideoOrOfflineANoticeShowsAndNothingElseHappens) {
    struct Case {
        const char* name;
        bool noFill;
        bool offline;
        const char* notice;
    };
    for (Case c : {Case{"offline", false, true, "No internet"}, Case{"no fill", true, false, "No video yet"}}) {
        SCOPED_TRACE(c.name);
        // A fresh ad is refused, so the held one goes unused: drop it to see a missing one.
        provider().Switches().noFill = c.noFill;
        // Asking for a new ad drops the held one, and a second is enough for the refusal to
        // arrive. The offline case keeps its loaded video, which shows that the connection decides
        // there.
        if (c.noFill) {
            GoogleAds::Instance->LoadRewardedAd();
            rt.Step(60);
        }
        services->Net().Force(c.offline ? std::optional<bool>(false) : std::nullopt);
        int paid = 0;
        WatchAds::WatchRewardedVideo([&paid] { ++paid; });
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_FALSE(PopupShown());
        // Five seconds, longer than a load and a showing together, so a video started by mistake
        // would have paid by now.
        rt.Step(300);
        EXPECT_EQ(paid, 0);
        EXPECT_FALSE(Frozen());
        Popup_UIs::Find("NoticePopup")->SetActive(false);
        services->Net().Force(std::nullopt);
    }
}

TEST_F(WatchAdsTest, TheVideoGoneDuringTheCountdownLeavesEverythingAsItWas) {
    int paid = 0;
    WatchAds::WatchRewardedVideo([&paid] { ++paid; });
    // The ad goes after the popup has opened and before the count reaches 0, so it has to be
    // looked for again at the end of the countdown.
    services->Ads().Destroy(platform::AdKind::Rewarded);
    CountDown();
    rt.Step(200);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(Silent());
    EXPECT_FALSE(Busy());
}

TEST_F(WatchAdsTest, FailedLoadsRetryThreeTimesTenGameSecondsApartAndNeverWhilePaused) {
    provider().Switches().noFill = true;
    engine::LogCapture log;
    GoogleAds::Instance->LoadRewardedAd();
    // Attempts are counted by the exact log text, so a change to that message has to be made here
    // too.
    auto attempts = [&log] {
        int n = 0;
        for (const auto& r : log.records()) n += r.text == "Loading the rewarded ad." ? 1 : 0;
        return n;
    };
    rt.Step(60);  // the first answer (0.5 s)
    EXPECT_EQ(attempts(), 1);
    engine::Time::SetTimeScale(0.0f);
    rt.Step(60 * 30);
    EXPECT_EQ(attempts(), 1) << "a stopped clock holds the retry";
    engine::Time::SetTimeScale(1.0f);
    // The refusal came at about 0.5 s, so half a second of the wait had passed before the clock
    // stopped. Nine more seconds make 9.5, still short of ten; the next two make 11.5 and bring
    // the second attempt.
    rt.Step(60 * 9);
    EXPECT_EQ(attempts(), 1);
    rt.Step(60 * 2);
    EXPECT_EQ(attempts(), 2);
    // A minute has room for more, but the count stops at 4: the first attempt and three retries,
    // each about 10.5 s after the one before. The retry counter is then back at 0.
    rt.Step(60 * 60);
    EXPECT_EQ(attempts(), 4);
    EXPECT_EQ(GoogleAds::Instance->countReloadReward, 0);
    // Ads can be had again, yet nothing asks for one: once the retries are used up, a new load has
    // to be requested.
    provider().Switches().noFill = false;
    rt.Step(60 * 30);
    EXPECT_EQ(attempts(), 4);
    EXPECT_FALSE(WatchAds::IsLoadedVideoRewarded());
}

TEST_F(WatchAdsTest, ALoadedRewardedVideoIsAnnouncedOnTheBus) {
    int announced = 0;
    // Added after the constructor's own loads, so only the load below is counted. The fixture
    // clears the dispatcher before the captured counter could be used again.
    EventDispatcher::AddEvent(EventID::AdsChanged, [&announced](const std::any& argument) {
        EXPECT_FALSE(argument.has_value());
        ++announced;
    });
    GoogleAds::Instance->LoadRewardedAd();
    rt.StepUntil([] { return WatchAds::IsLoadedVideoRewarded(); }, 120);
    EXPECT_EQ(announced, 1);
}

TEST_F(WatchAdsTest, AnInterstitialRunsTheActionAfterItClosesAtOnceOfflineAndNeverWithoutOne) {
    int done = 0;
    WatchAds::WatchInterstitialVideo([&done] { ++done; });
    EXPECT_TRUE(Busy());
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(Frozen()) << "the clock and sound stay as they are";
    rt.StepUntil([&done] { return done > 0; }, 300);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Busy());

    ASSERT_TRUE(rt.StepUntil([] { return WatchAds::IsLoadedVideoInterstitial(); }, 120));
    services->Net().Force(false);
    // Offline the action runs before the call returns, so done is read without a step in between.
    WatchAds::WatchInterstitialVideo([&done] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(Busy());
    services->Net().Force(std::nullopt);

    provider().Switches().failShow = true;
    WatchAds::WatchInterstitialVideo([&done] { ++done; });
    rt.StepUntil([&done] { return done > 2; }, 300);
    EXPECT_EQ(done, 3) << "a failed showing ends it too";
    EXPECT_FALSE(Busy());

    // With no ad to show, the action is dropped and only the notice appears, so a caller cannot
    // count on being called back.
    services->Ads().Destroy(platform::AdKind::Interstitial);
    WatchAds::WatchInterstitialVideo([&done] { ++done; });
    EXPECT_EQ(Notice(), "No ads");
    rt.Step(60);
    EXPECT_EQ(done, 3);
}

TEST_F(WatchAdsTest, ASecondAdvertisingObjectRemovesItself) {
    GoogleAds* first = GoogleAds::Instance.Get();
    GameObject::Create("SceneAds").AddComponent<GoogleAds>();
    // The second object removes itself within one frame, and the instance must still be the first
    // one.
    rt.Step();
    EXPECT_EQ(GoogleAds::Instance.Get(), first);
    EXPECT_EQ(GameObject::Find("SceneAds"), nullptr);
    EXPECT_NE(GameObject::Find("GoogleAds-System"), nullptr);
}

}  // namespace
