/*
 * Draws the whole video chain from two stored values, the index of the step to watch and the time
 * the lock ends. Setup turns them into one state per step, passes it to the item and its node, and
 * shows either the prompt or a lock countdown. It runs when the board begins, when the index
 * changes and when the countdown ends.
 */
#include "menu/adsreward/BoardAdsReward.h"

#include "core/events/EventDispatcher.h"
#include "core/language/LanguageManager.h"
#include "core/state/GameDatas.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/text/WallClock.h"
#include "engine/ui/Text.h"
#include "menu/adsreward/AdsRewardItem.h"
#include "menu/adsreward/AdsRewardNode.h"
#include "menu/quests/ResetText.h"

namespace {

engine::DateTime Now() { return engine::WallClock::Current().Now(); }

}  // namespace

int BoardAdsReward::index() { return GameDatas::indexAdsReward(); }
engine::DateTime BoardAdsReward::timeTarget() { return GameDatas::timeAdsReward(); }

void BoardAdsReward::Awake() {
    adsRewardItems.clear();
    adsRewardNodes.clear();
    for (AdsRewardItem* item : gameObject().GetComponentsInChildren<AdsRewardItem>(true)) adsRewardItems.emplace_back(*item);
    for (AdsRewardNode* node : gameObject().GetComponentsInChildren<AdsRewardNode>(true)) adsRewardNodes.emplace_back(*node);
    EventDispatcher::AddEvent(EventID::IndexAdsRewardChanged, *this, [this](const std::any&) { Setup(); });
}

void BoardAdsReward::Setup() {
    const bool open = timeTarget() < Now();
    const int current = index() - 1;
    for (std::size_t p = 0; p < adsRewardItems.size(); ++p) {
        const int position = static_cast<int>(p);
        // A closed chain locks every step. When open, index 2 gives current 1, so position 0 is
        // watched, 1 is to watch and 2 is locked.
        const int state = !open ? 1 : position < current ? -1 : position == current ? 0 : 1;
        if (AdsRewardItem* item = adsRewardItems[p].Get()) item->Setup(state);
        // The lists are filled separately, so there may be fewer nodes than items.
        if (p < adsRewardNodes.size()) {
            if (AdsRewardNode* node = adsRewardNodes[p].Get()) node->Setup(state);
        }
    }
    if (open) {
        if (timeResetText) timeResetText->SetText(language::LanguageManager::GetText("watch_video"));
        return;
    }
    // Without this, each redraw during the lock would add another countdown writing to the same
    // text.
    StopAllCoroutines();
    if (gameObject().activeInHierarchy()) StartCoroutine("IELock", IELock());
}

bool BoardAdsReward::NoticeActivate() { return Now() > timeTarget(); }

engine::Routine BoardAdsReward::IELock() {
    const engine::DateTime target = timeTarget();
    engine::DateTime now = Now();
    while (now < target) {
        if (timeResetText) timeResetText->SetText(ResetText(target - now));
        now = now.AddSeconds(1);
        co_await engine::WaitForSeconds(1.0f);
    }
    // The loop adds its own seconds to the starting time; Setup reads the clock again and keeps
    // the chain locked if the target has not passed.
    Setup();
}
