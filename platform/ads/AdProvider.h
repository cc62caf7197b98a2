#pragma once
// An advertisement network as the game sees it. Events reach the listener in order, on the main
// thread, from Pump (run by Services in every BeginFrame), never inside the call that caused them.
#include "platform/ads/AdEvent.h"

#include <functional>
#include <string_view>

namespace platform {

class AdProvider {
public:
    virtual ~AdProvider() = default;

    // `onReady` runs once, from a later pump.
    virtual void Initialize(std::function<void()> onReady) = 0;
    virtual void SetListener(std::function<void(const AdEvent&)> listener) = 0;
    // Ends in Loaded or LoadFailed ("no fill", "network").
    virtual void Load(AdKind kind, std::string_view unitId) = 0;
    virtual bool IsReady(AdKind kind) const = 0;
    // Uses up the loaded ad; without one, ShowFailed("not ready").
    virtual void Show(AdKind kind) = 0;
    // Drops the held ad of that kind, a load in progress included: no more events for it.
    virtual void Destroy(AdKind kind) = 0;
    // Timers on the real frame delta (scaled time may be stopped while an ad shows), then the
    // queued events.
    virtual void Pump(double realDelta) = 0;
};

}  // namespace platform
