/*
 * Keeps the reserve box's gold and gems in GameDatas and shows them through two bars, a claim
 * button and a countdown. Adding clamps to the maxima, sets the expiry when the box fills and then
 * calls Setup, which redraws and also empties a box whose time has passed. Claiming and the end of
 * the countdown lead back to Setup as well.
 */
#include "menu/adsreward/AdsRewardBoxReserve.h"

#include "core/rewards/EffectManager.h"
#include "core/state/GameDatas.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/text/Format.h"
#include "engine/text/WallClock.h"
#include "engine/ui/Text.h"
#include "menu/adsreward/AdsRewardReserveProcess.h"

#include <algorithm>

namespace {

engine::DateTime Now() { return engine::WallClock::Current().Now(); }

}  // namespace

int AdsRewardBoxReserve::goldStore() { return GameDatas::adsRewardGoldStore(); }
int AdsRewardBoxReserve::gemStore() { return GameDatas::adsRewardGemStore(); }
engine::DateTime AdsRewardBoxReserve::timeTarget() { return GameDatas::timeLifeBoxReserve(); }

void AdsRewardBoxReserve::AddGold(int amount) { Add(amount, false); }
void AdsRewardBoxReserve::AddGem(int amount) { Add(amount, true); }

void AdsRewardBoxReserve::Add(int amount, bool gems) {
    const bool wasFull = full();
    // What goes over the maximum is lost: with 2500 stored and a maximum of 3000, adding 1000
    // leaves 3000.
    if (gems) GameDatas::SetAdsRewardGemStore(std::min(gemStore() + amount, maxGem));
    else GameDatas::SetAdsRewardGoldStore(std::min(goldStore() + amount, maxGold));
    // Only the moment the box fills starts its two days; more videos into a full box leave them.
    if (!wasFull && full()) UpdateTimeTarget();
    // The new target has to be stored before this call, since Setup would take an old target in
    // the past as expiry and empty the box that has just filled.
    Setup();
}

void AdsRewardBoxReserve::UpdateTimeTarget() { GameDatas::SetTimeLifeBoxReserve(Now().AddDays(2)); }

void AdsRewardBoxReserve::Setup() {
    // A second pass follows only an expiry, to redraw with both stores at zero; with positive
    // maxima the box is then no longer full and the pass returns.
    for (;;) {
        if (buttonClaim) buttonClaim->SetActive(goldStore() > 0 || gemStore() > 0);
        if (gold) gold->SetValue(goldStore(), maxGold);
        if (gem) gem->SetValue(gemStore(), maxGem);
        if (resetObj) resetObj->SetActive(full());
        if (!full()) return;
        if (Now() > timeTarget()) {
            GameDatas::SetAdsRewardGemStore(0);
            GameDatas::SetAdsRewardGoldStore(0);
            continue;
        }
        break;
    }
    // Replaces a countdown already running, which read its target once at its start. An inactive
    // box starts none here; OnEnable calls Setup again.
    StopCoroutine("IEExpiry");
    if (gameObject().activeInHierarchy()) StartCoroutine("IEExpiry", IEExpiry());
}

engine::Routine AdsRewardBoxReserve::IEExpiry() {
    const engine::DateTime target = timeTarget();
    engine::DateTime now = Now();
    while (now < target) {
        const engine::TimeSpan left = target - now;
        if (timeResetText) {
            timeResetText->SetText(engine::Format("Reset after: {0:D2}. {1:D2}:{2:D2}:{3:D2}", left.Days(), left.Hours(),
                                                  left.Minutes(), left.Seconds()));
        }
        now = now.AddSeconds(1);
        co_await engine::WaitForSeconds(1.0f);
    }
    // The loop counts its seconds itself, so Setup asks the real clock whether the time is over
    // and starts a new countdown if it is not.
    Setup();
}

void AdsRewardBoxReserve::Claim() { GetReward(goldStore(), gemStore()); }

void AdsRewardBoxReserve::GetReward(int goldAmount, int gemAmount) {
    GameDatas::SetGold(GameDatas::Gold() + goldAmount);
    GameDatas::SetGem(GameDatas::Gem() + gemAmount);
    if (gold) EffectManager::GoldPop(gold->transform());
    if (gem) EffectManager::GemPop(gem->transform());
    // Both stores are cleared whatever amounts were passed in.
    GameDatas::SetAdsRewardGoldStore(0);
    GameDatas::SetAdsRewardGemStore(0);
    Setup();
}
