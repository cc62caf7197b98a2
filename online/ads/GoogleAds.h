#pragma once
// The persistent wrapper around the advertising client: at most one loaded ad of each kind, a
// fresh one asked for after each showing, three retries per kind for the whole run when loads
// fail, and the client's events turned into the game's callbacks on the main thread.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "platform/ads/AdEvent.h"

namespace platform {
class AdProvider;
}

class GoogleAds : public engine::Behaviour {
public:
    static inline engine::Ref<GoogleAds> Instance;

    // The client of this run; it must outlive the binding. Without one no ad is ever ready.
    static void Bind(platform::AdProvider& provider);
    static void Unbind();

    // Start-up hook: makes "GoogleAds-System" when no instance lives.
    static void CreateInstance();

    // onComplete(true) when the viewer earned the reward; onClose when the showing is over
    // (it may run more than once for one showing).
    void ShowRewardedVideo(std::function<void(bool)> onComplete, std::function<void()> onClose);
    void ShowInterstitialVideo(std::function<void(bool)> onComplete);
    bool IsRewardedReady() const;
    bool IsInterstitialReady() const;
    void LoadRewardedAd();
    void LoadInterstitialAd();

    const std::string& rewardID() const;
    const std::string& interstitialID() const;

    int countReloadReward = 3;
    int countReloadInterstitial = 3;
    // Whether an ad of the kind is held (loaded, and not yet used up or dropped).
    bool rewardedAd = false;
    bool interstitialAd = false;
    std::function<void()> onCloseRewardedVideo;
    std::function<void(bool)> onCompleteInterstitialVideo;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnAdEvent(const platform::AdEvent& e);
    void OnRewardedEvent(const platform::AdEvent& e);
    void OnInterstitialEvent(const platform::AdEvent& e);
    engine::Routine IEFailedLoad(platform::AdKind kind);
    engine::Routine IEPostAdsChanged();
    engine::Routine IERewardedClosed();
    engine::Routine IERewardedFailed();
    engine::Routine IEInterstitialEnded(bool shown);

    // The reward callback of the showing in progress.
    std::function<void(bool)> onRewardEarned_;
    bool duplicate_ = false;
};
