/*
 * Counts down to the next local midnight in a text, one step a second. Each enabling starts the
 * routine with a fresh target, and the routine ends once that target is reached.
 */
#include "menu/quests/QuestTimer.h"

#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/text/WallClock.h"
#include "engine/ui/Text.h"
#include "menu/quests/ResetText.h"

void QuestTimer::Awake() {
    if (!timeResetText) timeResetText = gameObject().GetComponent<engine::Text>();
}

void QuestTimer::OnEnable() { StartCoroutine("IETime", IETime()); }

engine::Routine QuestTimer::IETime() {
    const engine::DateTime target = engine::NextLocalMidnight(engine::WallClock::Current().Now());
    engine::DateTime now = engine::WallClock::Current().Now();
    while (now < target) {
        if (timeResetText) timeResetText->SetText(ResetText(target - now));
        // Advanced by hand instead of reading the clock again, so the count follows the waits
        // below.
        now = now.AddSeconds(1);
        // Game time: the count stands still while a video stops the clock.
        co_await engine::WaitForSeconds(1.0f);
    }
}
