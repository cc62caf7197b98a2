/*
 * Glides the scroll view to a section given as a normalised position. The three Goto methods share
 * ScrollTo, which cancels earlier motion and starts a single named coroutine. That coroutine
 * restores the starting position, waits, then closes part of the gap each frame.
 */
#include "menu/shop/BoardShop.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace {

constexpr float kSectionDelay = 0.5f;
constexpr float kArrived = 0.0000000001f;

}  // namespace

void BoardShop::GotoGem() { ScrollTo({0.0f, 0.35f}, kSectionDelay); }
void BoardShop::GotoGold() { ScrollTo({0.0f, 0.0f}, kSectionDelay); }
void BoardShop::GotoChest() { ScrollTo({0.0f, 1.0f}, kSectionDelay); }

void BoardShop::ScrollTo(const engine::Vector2& target, float delay) {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) {
        engine::LogWarning("BoardShop: no scroll view to glide");
        return;
    }
    scroll->StopMovement();
    StopCoroutine("IEScrollTo");
    // On an inactive object no glide begins, though earlier motion has already been stopped.
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine("IEScrollTo", IEScrollTo(scroll->normalizedPosition(), target, delay));
}

engine::Routine BoardShop::IEScrollTo(engine::Vector2 start, engine::Vector2 target, float delay) {
    // The board's own set-up of this frame may move the view; the glide starts from the call.
    co_await engine::WaitForEndOfFrame();
    if (scrollRect) scrollRect->SetNormalizedPosition(start);
    co_await engine::WaitForSecondsRealtime(delay);
    while (engine::ScrollRect* scroll = scrollRect.Get()) {
        const engine::Vector2 position = scroll->normalizedPosition();
        // The length is squared, so the limit of 1e-10 means a distance of 0.00001.
        if ((target - position).sqrMagnitude() < kArrived) break;
        // A frame of 0.02 s covers a tenth of the remaining gap. The cap keeps a slow frame from
        // overshooting: 0.5 s would give 2.5 but lands on the target.
        const float step = std::min(1.0f, 5.0f * engine::Time::unscaledDeltaTime());
        scroll->SetNormalizedPosition(position + (target - position) * step);
        // A view whose content fits, or already stands against its end, cannot get nearer.
        if (step > 0.0f && (scroll->normalizedPosition() - position).sqrMagnitude() == 0.0f) break;
        co_await engine::NextFrame();
    }
}
