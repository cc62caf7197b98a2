#pragma once
// What the game calls to show an advertisement. A rewarded video is confirmed by a countdown,
// then freezes the game clock and the sound while it plays, and pays (runs onComplete) only when
// the viewer earned the reward. Whatever the end (closed, rewarded, failed to open), the overlay,
// the clock and the sound come back as they were.
#include <functional>

class WatchAds {
public:
    static bool IsLoadedVideoRewarded();
    static bool IsLoadedVideoInterstitial();
    // Not ready: the notice "notice_ads_notReady"; offline: "notice_noInternet"; neither calls back.
    static void WatchRewardedVideo(std::function<void()> onComplete);
    // Not ready: "notice_no_ads_loaded" and no call back. Offline: onComplete at once. Otherwise
    // onComplete once the advertisement is over, shown or not.
    static void WatchInterstitialVideo(std::function<void()> onComplete);
};
