/*
 * Checks that an ad is ready and the network is there, then shows it and gives the game back
 * afterwards. A rewarded video goes through AdsConfirmManager first, and StartRewarded runs when
 * the countdown ends; an interstitial starts directly. Refusals are told to the player through
 * GameNotice.
 */
#include "online/ads/WatchAds.h"

#include <memory>

#include "core/device/DeviceServices.h"
#include "core/language/LanguageManager.h"
#include "core/time/TimeGame.h"
#include "core/ui/GameLayout.h"
#include "core/ui/GameNotice.h"
#include "engine/audio/AudioSource.h"
#include "online/ads/AdsConfirmManager.h"
#include "online/ads/GoogleAds.h"
#include "platform/app/Reachability.h"
#include "platform/task/Services.h"

using language::LanguageManager;

namespace {

bool InternetReachable() {
    platform::Services* services = DeviceServices::Get();
    // Nothing bound (a tool or a test without services): the platform would assume online too.
    return !services || services->Net().IsOnline();
}

void StartRewarded(const std::function<void()>& onComplete) {
    GoogleAds* ads = GoogleAds::Instance.Get();
    // Asked again because the countdown ran since the first check; if the ad has gone meanwhile,
    // nothing is frozen and nothing is shown.
    if (!ads || !ads->IsRewardedReady()) return;
    // Overlay, clock and sound are taken before the showing starts, so a restore that runs during
    // the call still comes after them.
    GameLayout::ShowProcess(true);
    TimeGame::SetTimeScaleAds(0.0f);
    engine::AudioListener::SetPause(true);
    // The client may report the end more than once (reward, then close); the game is given back
    // its overlay, clock and sound the first time only.
    auto restored = std::make_shared<bool>(false);
    // GoogleAds keeps more than one copy of this function. The flag sits behind a shared pointer
    // so that all copies see the same first run.
    auto restore = [restored] {
        if (*restored) return;
        *restored = true;
        GameLayout::ShowProcess(false);
        TimeGame::SetTimeScaleAds(1.0f);
        engine::AudioListener::SetPause(false);
    };
    ads->ShowRewardedVideo(
        [onComplete](bool granted) {
            if (granted && onComplete) onComplete();
        },
        restore);
}

}  // namespace

bool WatchAds::IsLoadedVideoRewarded() {
    GoogleAds* ads = GoogleAds::Instance.Get();
    return ads && ads->IsRewardedReady();
}

bool WatchAds::IsLoadedVideoInterstitial() {
    GoogleAds* ads = GoogleAds::Instance.Get();
    return ads && ads->IsInterstitialReady();
}

void WatchAds::WatchRewardedVideo(std::function<void()> onComplete) {
    if (!IsLoadedVideoRewarded()) {
        GameNotice::PushNotice(LanguageManager::GetText("notice_ads_notReady"));
        return;
    }
    if (!InternetReachable()) {
        GameNotice::PushNotice(LanguageManager::GetText("notice_noInternet"));
        return;
    }
    // The action only starts the video; onComplete itself waits for the earned reward.
    AdsConfirmManager::Confirm([onComplete = std::move(onComplete)] { StartRewarded(onComplete); });
}

void WatchAds::WatchInterstitialVideo(std::function<void()> onComplete) {
    if (!IsLoadedVideoInterstitial()) {
        GameNotice::PushNotice(LanguageManager::GetText("notice_no_ads_loaded"));
        return;
    }
    // Offline with a loaded ad skips this block and goes on to onComplete below, so the player
    // isn't held up.
    if (InternetReachable() && IsLoadedVideoInterstitial()) {
        GameLayout::ShowProcess(true);
        GoogleAds::Instance->ShowInterstitialVideo([onComplete = std::move(onComplete)](bool) {
            GameLayout::ShowProcess(false);
            if (onComplete) onComplete();
        });
        return;
    }
    if (onComplete) onComplete();
}
