/*
 * Tells the player how many stars a closed zone asks for and what it gives, and on Go scrolls the
 * map to a stage worth playing next. Setup only reads the barrier and keeps nothing of it; Go
 * works out its target afresh from the stored stars.
 */
#include "menu/map/PopupZoneBarrier.h"

#include "core/helpers/TextIcon.h"
#include "core/language/LanguageManager.h"
#include "core/rewards/RewardsList.h"
#include "core/rewards/ZoneReward.h"
#include "core/state/GameDatas.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/text/Format.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menu/map/SelectStage.h"
#include "menu/map/StageItem.h"
#include "menu/map/ZoneBarrier.h"

namespace {

// The stage Go leads to; 0 when there is none (stored stars that disagree with the zone rule).
int GoTarget() {
    const int current = GameDatas::StageCurrent();
    // If the current stage's zone is open, that stage is the target. Otherwise it is the earliest
    // stage with fewer than 3 stars, where stars can still be earned: with 3, 3, 2 and 1 stars the
    // answer is stage 3.
    if (GameDatas::IsZoneUnlocked(GameDatas::GetZoneOfStage(current))) return current;
    for (int stage = 1; stage <= current; ++stage) {
        if (GameDatas::GetStarStage(stage) < 3) return stage;
    }
    return 0;
}

}  // namespace

void PopupZoneBarrier::Setup(const ZoneBarrier& barrier) {
    const int required = GameDatas::GetStarRequire(barrier.zone);
    if (engine::Text* text = describeText.Get()) {
        // The count is formatted first and then goes into the translated sentence as its argument
        // {0}, with the star icon as {1}.
        const std::string count =
            engine::Format("{0}/<size=120%>{1}</size> {2}", GameDatas::stars(), required, TextIcon::star);
        text->SetText(engine::Format(language::LanguageManager::GetText("notice_zone_barrier"), count, TextIcon::star));
    }
    if (RewardsList* list = rewardsList.Get()) {
        list->Setup(barrier.reward ? barrier.reward->GetGifts(barrier.zone) : GiftList{});
    }
}

void PopupZoneBarrier::Go() {
    const int target = GoTarget();
    SelectStage* map = SelectStage::Instance.Get();
    StageItem* item = map && target > 0 ? map->GetStageItem(target) : nullptr;
    engine::ScrollRect* scroll = scrollRect.Get();
    auto* parent = item ? dynamic_cast<engine::RectTransform*>(item->transform().parent()) : nullptr;
    // The height test also guards the divisions below, since a content without height would divide
    // by zero.
    if (scroll && parent && parent->rect().height > 0.0f) {
        auto& rect = static_cast<engine::RectTransform&>(item->transform());
        // The item's height above the bottom of the map content, over the content's height: the
        // map's items are placed from the content's centre.
        const float y = rect.anchoredPosition.y + parent->rect().height * 0.5f;
        // With a content height of 2000, an item at -500 gives y = 500 and a position of 0.25.
        // Clamping keeps items beyond the edge within 0 to 1.
        scroll->SetNormalizedPosition({0.0f, engine::Mathf::Clamp01(y / parent->rect().height)});
    }
    // The popup closes even when there was nowhere to scroll to.
    gameObject().SetActive(false);
}
