/*
 * Shows how long until the daily gift can be claimed and reports when it is ready. A change of the
 * target time reaches TimeSetup through the event, which hides the timer or starts it with the
 * time left; each report from the timer comes back to OnTime as text.
 */
#include "menu/dailygift/BoardDailyGift.h"

#include "core/events/EventDispatcher.h"
#include "core/helpers/GameExtension.h"
#include "core/language/LanguageManager.h"
#include "core/state/GameDatas.h"
#include "core/time/CountDown.h"
#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/WallClock.h"
#include "engine/ui/Text.h"

engine::DateTime BoardDailyGift::timeTarget() { return GameDatas::timeTargetDailyGift(); }

void BoardDailyGift::Awake() {
    EventDispatcher::AddEvent(EventID::TimeTargetDailyGiftChanged, *this, [this](const std::any&) { TimeSetup(); });
}

void BoardDailyGift::TimeSetup() {
    CountDown* count = timer.Get();
    if (!count) return;
    const engine::DateTime now = engine::WallClock::Current().Now();
    // A target equal to now already counts as reached here, while NoticeActivate needs it to be
    // strictly past.
    if (!(timeTarget() > now)) {
        count->gameObject().SetActive(false);
        return;
    }
    count->gameObject().SetActive(true);
    engine::Ref<BoardDailyGift> self(*this);
    // The end of the countdown posts the same event that Awake listens to, so TimeSetup runs again
    // and hides the timer once the target is reached. The tick callback goes through a reference
    // because the board may be gone by then.
    count->Action(
        timeTarget() - now,
        [self](engine::TimeSpan remaining) {
            if (BoardDailyGift* board = self.Get()) board->OnTime(remaining);
        },
        [] { EventDispatcher::PostEvent(EventID::TimeTargetDailyGiftChanged); });
}

void BoardDailyGift::OnTime(engine::TimeSpan remaining) {
    if (timeText) {
        timeText->SetText(engine::Format("{0}: {1}", language::LanguageManager::GetText("claim_reward_after"),
                                         GameExtension::Display(remaining)));
    }
}

bool BoardDailyGift::NoticeActivate() { return timeTarget() < engine::WallClock::Current().Now(); }
