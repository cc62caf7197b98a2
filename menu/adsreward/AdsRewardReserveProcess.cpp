/*
 * Shows an amount against its maximum as text and as a bar, counting from the value on display to
 * the new one. An inactive object takes the new value at once, without a coroutine.
 */
#include "menu/adsreward/AdsRewardReserveProcess.h"

#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/text/Format.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdlib>

void AdsRewardReserveProcess::SetValue(int current, int max) {
    if (!gameObject().activeInHierarchy()) {
        DisplayValue(current, max);
        return;
    }
    // A count cut short here goes on from oldValue, which DisplayValue updates at every step.
    StopAllCoroutines();
    StartCoroutine("IECount", IECount(current, max));
}

engine::Routine AdsRewardReserveProcess::IECount(int current, int max) {
    DisplayValue(oldValue, max);
    co_await engine::WaitForSecondsRealtime(1.0f);
    // From 1000 to 2000 the step is 50, so twenty frames; a difference of 7 would divide to 0, so
    // the minimum of 1 keeps the loop moving.
    const int step = std::max(1, std::abs(current - oldValue) / 20);
    while (oldValue != current) {
        const int next = current > oldValue ? std::min(current, oldValue + step) : std::max(current, oldValue - step);
        DisplayValue(next, max);
        co_await engine::NextFrame();
    }
    DisplayValue(current, max);
}

void AdsRewardReserveProcess::DisplayValue(int current, int max) {
    oldValue = current;
    if (countText) countText->SetText(engine::Format("<size=80%>{0}</size><color=#56B7CE>/{1}", current, max));
    if (bar) bar->SetValueWithoutNotify(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f);
}
