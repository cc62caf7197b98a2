/*
 * Keeps one rewarded and one interstitial ad loaded through the bound client and turns the
 * client's events into the callbacks given to the Show methods. Bind has to come before Start,
 * which registers the listener and asks for the first two ads. Events then enter through OnAdEvent
 * and are split by kind; the held flag of the kind decides whether events other than load results
 * count. Endings and failed loads continue in coroutines at the end of the frame, which run the
 * stored callbacks and load the next ad.
 */
#include "online/ads/GoogleAds.h"

#include "core/events/EventDispatcher.h"
#include "core/startup/PersistentInstance.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "online/ads/GoogleAdsID.h"
#include "platform/ads/AdProvider.h"

namespace {

// Not owned, and shared by the whole class. It is null until Bind and again after Unbind, so the
// methods test it before each use.
platform::AdProvider* provider = nullptr;

// Counted in game time by Invoke. With three retries a kind spends at least 30 seconds of running
// game before it gives up.
constexpr float kReloadDelaySeconds = 10.0f;
constexpr const char* kReloadRewarded = "LoadRewardedAd";
constexpr const char* kReloadInterstitial = "LoadInterstitialAd";

void PostAdsChanged() { EventDispatcher::PostEvent(EventID::AdsChanged, {}); }

}  // namespace

void GoogleAds::Bind(platform::AdProvider& adProvider) { provider = &adProvider; }

void GoogleAds::Unbind() { provider = nullptr; }

void GoogleAds::CreateInstance() {
    // Instance is claimed in Awake of the new component, so a second call finds it set and creates
    // nothing.
    if (Instance) return;
    engine::GameObject::Create("GoogleAds-System").AddComponent<GoogleAds>();
}

const std::string& GoogleAds::rewardID() const { return GoogleAdsID::rewardID; }

const std::string& GoogleAds::interstitialID() const { return GoogleAdsID::interstitialID; }

// A second copy fails to claim Instance and is marked, so that its Start and OnDestroy leave the
// client's listener to the first one.
void GoogleAds::Awake() { duplicate_ = !ClaimPersistentInstance(Instance, *this); }

void GoogleAds::Start() {
    if (duplicate_) return;
    engine::LogInfo("google ads init");
    if (!provider) {
        engine::LogWarning("ads: no advertising client is bound; no advertisement will be ready");
        return;
    }
    // The client raises its events from the frame's pump, on the main thread.
    engine::Ref<GoogleAds> self(this);
    // The listener holds a Ref and asks it on each event instead of capturing this, because the
    // client can outlive the component.
    provider->SetListener([self](const platform::AdEvent& e) {
        if (GoogleAds* ads = self.Get()) ads->OnAdEvent(e);
    });
    // The first loads wait for the client to report that it is initialized.
    provider->Initialize([self] {
        if (GoogleAds* ads = self.Get()) {
            ads->LoadRewardedAd();
            ads->LoadInterstitialAd();
        }
    });
}

void GoogleAds::OnDestroy() {
    // A duplicate never set the listener, so clearing it here would cut the living instance off
    // from its events.
    if (duplicate_ || !provider) return;
    provider->SetListener({});
}

// Drops a held ad before asking for a new one, so at most one is held. The flag stays false until
// the Loaded event, and until then the show events of this kind are ignored.
void GoogleAds::LoadRewardedAd() {
    if (!provider) return;
    if (rewardedAd) {
        provider->Destroy(platform::AdKind::Rewarded);
        rewardedAd = false;
    }
    engine::LogInfo("Loading the rewarded ad.");
    provider->Load(platform::AdKind::Rewarded, GoogleAdsID::rewardID);
}

void GoogleAds::LoadInterstitialAd() {
    if (!provider) return;
    if (interstitialAd) {
        provider->Destroy(platform::AdKind::Interstitial);
        interstitialAd = false;
    }
    engine::LogInfo("Loading the interstitial ad.");
    provider->Load(platform::AdKind::Interstitial, GoogleAdsID::interstitialID);
}

bool GoogleAds::IsRewardedReady() const {
    // Both have to agree: the flag says an ad was loaded and not dropped, the client says it can
    // still be shown.
    return rewardedAd && provider && provider->IsReady(platform::AdKind::Rewarded);
}

bool GoogleAds::IsInterstitialReady() const {
    return interstitialAd && provider && provider->IsReady(platform::AdKind::Interstitial);
}

// onClose is kept in two places: in the member for a close or failed showing, and inside the
// reward wrapper. A rewarded showing therefore runs it at the reward and again at the close, and
// callers have to bear the repeat.
void GoogleAds::ShowRewardedVideo(std::function<void(bool)> onComplete, std::function<void()> onClose) {
    // Copied here, since the original is moved into the reward wrapper below.
    onCloseRewardedVideo = onClose;
    if (!provider) {
        // With no client the showing counts as over at once: onClose runs and onComplete is not
        // called.
        if (onClose) onClose();
        return;
    }
    // Runs at most once, from the Rewarded event. The reward is paid first, then the game is given
    // back.
    onRewardEarned_ = [onComplete = std::move(onComplete), onClose = std::move(onClose)](int amount) {
        if (onComplete) onComplete(true);
        if (onClose) onClose();
        engine::LogInfo("Rewarded ad granted a reward: {}", amount);
    };
    provider->Show(platform::AdKind::Rewarded);
}

void GoogleAds::ShowInterstitialVideo(std::function<void(bool)> onComplete) {
    // Stored before the showing starts, because the ending coroutine reads it from the member.
    onCompleteInterstitialVideo = std::move(onComplete);
    if (!provider) {
        if (onCompleteInterstitialVideo) onCompleteInterstitialVideo(false);
        return;
    }
    provider->Show(platform::AdKind::Interstitial);
}

void GoogleAds::OnAdEvent(const platform::AdEvent& e) {
    if (e.kind == platform::AdKind::Rewarded) {
        OnRewardedEvent(e);
    } else {
        OnInterstitialEvent(e);
    }
}

void GoogleAds::OnRewardedEvent(const platform::AdEvent& e) {
    using Type = platform::AdEvent::Type;
    // Load results are handled first and whatever the flag says, since they arrive while no ad is
    // held.
    switch (e.type) {
        case Type::Loaded:
            PostAdsChanged();
            rewardedAd = true;
            return;
        case Type::LoadFailed:
            engine::LogInfo("Rewarded ad failed to load: {}", e.error);
            StartCoroutine(IEFailedLoad(platform::AdKind::Rewarded));
            return;
        default:
            break;
    }
    // The rest belongs to the held ad; a dropped one says nothing more.
    if (!rewardedAd) return;
    switch (e.type) {
        case Type::Paid: StartCoroutine(IEPostAdsChanged()); break;
        case Type::Impression: engine::LogInfo("Rewarded ad recorded an impression."); break;
        case Type::Clicked: engine::LogInfo("Rewarded ad was clicked."); break;
        case Type::Opened: engine::LogInfo("Rewarded ad full screen content opened."); break;
        case Type::Rewarded:
            // Straight from the client's event: the reward is paid before the close arrives.
            if (auto earned = std::move(onRewardEarned_)) {
                // A moved-from std::function has no guaranteed state, so it is emptied explicitly.
                // Doing so before the call means a repeated event pays nothing, and a callback
                // that starts another showing keeps the one it has just stored.
                onRewardEarned_ = nullptr;
                earned(e.amount);
            }
            break;
        case Type::Closed: StartCoroutine(IERewardedClosed()); break;
        case Type::ShowFailed:
            engine::LogWarning("Rewarded ad failed to open full screen content: {}", e.error);
            StartCoroutine(IERewardedFailed());
            break;
        default: break;
    }
}

void GoogleAds::OnInterstitialEvent(const platform::AdEvent& e) {
    using Type = platform::AdEvent::Type;
    switch (e.type) {
        case Type::Loaded:
            interstitialAd = true;
            return;
        case Type::LoadFailed:
            engine::LogInfo("Interstitial ad failed to load: {}", e.error);
            StartCoroutine(IEFailedLoad(platform::AdKind::Interstitial));
            return;
        default:
            break;
    }
    if (!interstitialAd) return;
    switch (e.type) {
        case Type::Paid: engine::LogInfo("Interstitial ad paid {} {}.", e.valueMicros, e.currency); break;
        case Type::Impression: engine::LogInfo("Interstitial ad recorded an impression."); break;
        case Type::Clicked: engine::LogInfo("Interstitial ad was clicked."); break;
        case Type::Opened: engine::LogInfo("Interstitial ad full screen content opened."); break;
        // Closed and ShowFailed share one ending; the flag passed on tells the caller whether the
        // ad was shown.
        case Type::Closed: StartCoroutine(IEInterstitialEnded(true)); break;
        case Type::ShowFailed:
            engine::LogError("Interstitial ad failed to open full screen content with error : {}", e.error);
            StartCoroutine(IEInterstitialEnded(false));
            break;
        default: break;
    }
}

engine::Routine GoogleAds::IEFailedLoad(platform::AdKind kind) {
    // Leaves the client's event call first, so the reload is not set up from inside it.
    co_await engine::WaitForEndOfFrame();
    const bool rewarded = kind == platform::AdKind::Rewarded;
    // A reference, so the decrement below reaches the member. Starting from 3, the first three
    // failures each schedule a reload and leave 2, 1 and 0; the fourth stops here. A successful
    // load does not refill the count.
    int& retries = rewarded ? countReloadReward : countReloadInterstitial;
    if (retries <= 0) co_return;
    --retries;
    // Game time: a paused game does not spend its retries.
    if (rewarded) {
        Invoke(kReloadRewarded, [this] { LoadRewardedAd(); }, kReloadDelaySeconds);
    } else {
        Invoke(kReloadInterstitial, [this] { LoadInterstitialAd(); }, kReloadDelaySeconds);
    }
}

engine::Routine GoogleAds::IEPostAdsChanged() {
    co_await engine::WaitForEndOfFrame();
    PostAdsChanged();
}

engine::Routine GoogleAds::IERewardedClosed() {
    co_await engine::WaitForEndOfFrame();
    // A close without a reward drops the unpaid callback, so it cannot be paid by the next
    // showing.
    onRewardEarned_ = nullptr;
    if (onCloseRewardedVideo) onCloseRewardedVideo();
    // The used ad still counts as held here, so this call destroys it before asking for the next.
    LoadRewardedAd();
}

engine::Routine GoogleAds::IERewardedFailed() {
    co_await engine::WaitForEndOfFrame();
    PostAdsChanged();
    // A showing that never opened gives the game back what the start of it took (overlay, clock,
    // sound) the way a close does, and the used-up ad makes room for the next.
    onRewardEarned_ = nullptr;
    if (onCloseRewardedVideo) onCloseRewardedVideo();
    LoadRewardedAd();
}

engine::Routine GoogleAds::IEInterstitialEnded(bool shown) {
    co_await engine::WaitForEndOfFrame();
    // A failed showing ends it too, so the overlay goes and the caller goes on.
    if (onCompleteInterstitialVideo) onCompleteInterstitialVideo(shown);
    // Comes after the callback, so the caller has its game back before the next ad is requested.
    LoadInterstitialAd();
}
