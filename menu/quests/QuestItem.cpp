/*
 * Shows one quest in a row and pays its gifts, once directly and once more after a rewarded video.
 * Both claims check the quest's state, use the gifts that Setup prepared, store the claim and end
 * in AfterClaim, which refreshes this row and notifies the others by event. Setup has to run
 * before a claim can pay, since it fills questData and gifts.
 */
#include "menu/quests/QuestItem.h"

#include "core/events/EventDispatcher.h"
#include "core/rewards/EffectManager.h"
#include "core/rewards/GemGift.h"
#include "core/rewards/GoldGift.h"
#include "core/rewards/RewardsList.h"
#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/quests/QuestData.h"
#include "online/ads/WatchAds.h"
#include "online/analytics/GameAnalytics.h"

#include <algorithm>

void QuestItem::Start() {
    // A claim in one row can change another: claiming a daily quest raises the count that a
    // complete-all quest shows.
    EventDispatcher::AddEvent(EventID::QuestItemChanged, *this, [this](const std::any&) {
        if (questData) Setup(*questData);
    });
}

void QuestItem::Setup(QuestData& quest) {
    // With both claims taken the row hides itself and keeps its earlier quest and gifts.
    if (!quest.activate()) {
        gameObject().SetActive(false);
        return;
    }
    questData = &quest;
    if (describeText) describeText->SetText(quest.describe());
    if (progress) progress->SetValueWithoutNotify(quest.progress());
    // The shown count is capped at the target, so 12 out of 10 reads "10/10".
    if (progressText) progressText->SetText(engine::Format("{0}/{1}", std::min(quest.current(), quest.max), quest.max));
    gifts = GiftsOf(quest.giftPacks);
    if (rewardList) rewardList->Setup(gifts);
    if (buttonClaim) buttonClaim->SetActive(quest.canClaim());
    if (buttonClaimByAds) buttonClaimByAds->SetActive(quest.canClaimByAds());
}

void QuestItem::ClaimReward() {
    for (const auto& gift : gifts) {
        if (dynamic_cast<const GemGift*>(gift.get())) EffectManager::GemPop(transform());
        else if (dynamic_cast<const GoldGift*>(gift.get())) EffectManager::GoldPop(transform());
        gift->Use();
    }
}

void QuestItem::Claim() {
    // A row pressed twice in one frame, or refreshed under the finger, pays once.
    if (!questData || !questData->canClaim()) return;
    ClaimReward();
    // Stored before AfterClaim, so the refresh already sees the first claim as taken and offers
    // the second.
    questData->SetClaimed(true);
    AfterClaim();
}

void QuestItem::ClaimByAds() {
    if (!questData || !questData->canClaimByAds()) return;
    engine::Ref<QuestItem> self(*this);
    WatchAds::WatchRewardedVideo([self] {
        QuestItem* row = self.Get();
        // Asked again because the row may be gone, or the claim taken, by the time the video ends.
        if (!row || !row->questData || !row->questData->canClaimByAds()) return;
        row->ClaimReward();
        row->questData->SetClaimedByAds(true);
        row->AfterClaim();
        GameAnalytics::LogEventWatchVideo("quest");
    });
}

void QuestItem::AfterClaim() {
    // Comes before the refresh, so a daily quest whose moment has passed is redrawn in its reset
    // state. Both callers have already checked that questData is not null.
    questData->CheckQuest();
    if (onClaim) onClaim();
    EventDispatcher::PostEvent(EventID::QuestItemChanged);
}
