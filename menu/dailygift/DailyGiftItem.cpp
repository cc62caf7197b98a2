/*
 * Works out which day a cell stands for from its place in the hierarchy, shows that day against
 * the stored progress and pays out its gifts. week and day turn sibling indexes into a day number,
 * Setup draws from it and refills gifts, and Select pays those gifts before it stores the next day
 * and its waiting time. A claim pays what the last Setup loaded, so Awake runs Setup once at the
 * start.
 */
#include "menu/dailygift/DailyGiftItem.h"

#include "core/events/EventDispatcher.h"
#include "core/language/LanguageManager.h"
#include "core/rewards/EffectManager.h"
#include "core/rewards/GemGift.h"
#include "core/rewards/GoldGift.h"
#include "core/rewards/RewardsList.h"
#include "core/state/GameDatas.h"
#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/WallClock.h"
#include "engine/ui/Text.h"

int DailyGiftItem::dayClaim() { return GameDatas::dayClaimDailyGift(); }
engine::DateTime DailyGiftItem::timeTarget() { return GameDatas::timeTargetDailyGift(); }

int DailyGiftItem::week() const {
    const engine::Transform* container = transform().parent();
    const int p = container ? container->GetSiblingIndex() : 0;
    if (p != 1) return p + 1;
    const int d = dayClaim();
    // With d = 16, 15 / 7 + 1 gives week 3, and the cell at sibling index 1 becomes day 16. Up to
    // day 7 the container stands for week 2, which Setup keeps hidden.
    return d - 1 > 6 ? (d - 1) / 7 + 1 : 2;
}

int DailyGiftItem::day() const { return 7 * (week() - 1) + transform().GetSiblingIndex() + 1; }

bool DailyGiftItem::canClaim() const {
    return dayClaim() == day() && timeTarget() < engine::WallClock::Current().Now();
}

void DailyGiftItem::Awake() {
    EventDispatcher::AddEvent(EventID::TimeTargetDailyGiftChanged, *this, [this](const std::any&) { Setup(); });
    Setup();
}

void DailyGiftItem::Setup() {
    const int shownDay = day();
    if ((shownDay - 1) / 7 != (dayClaim() - 1) / 7) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (dayText) dayText->SetText(engine::Format(language::LanguageManager::GetText("day"), shownDay));
    if (receivedObj) receivedObj->SetActive(shownDay < dayClaim());
    if (claimableObj) claimableObj->SetActive(canClaim());
    gifts = GiftsOf(giftPacks);
    if (rewardsList) rewardsList->Setup(gifts);
}

void DailyGiftItem::Select() {
    if (!canClaim()) return;
    ClaimReward();
    // The day is stored first: Setup listens for the time target event, and a redraw on it must
    // already read the new day.
    GameDatas::SetDayClaimDailyGift(dayClaim() + 1);
    GameDatas::SetTimeTargetDailyGift(engine::NextLocalMidnight(engine::WallClock::Current().Now()));
}

void DailyGiftItem::ClaimReward() {
    for (const auto& gift : gifts) {
        gift->Use();
        if (dynamic_cast<const GemGift*>(gift.get())) EffectManager::GemPop(transform());
        else if (dynamic_cast<const GoldGift*>(gift.get())) EffectManager::GoldPop(transform());
    }
}
