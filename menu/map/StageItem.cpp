/*
 * Turns the player's progress into the look of one stage button and decides what a press does.
 * Setup derives the locked and coming-soon flags from the current stage, the claimed zones and the
 * map tables, and Select later trusts those flags. Start runs Setup once and again whenever a zone
 * reward is claimed, as a claim can unlock stages.
 */
#include "menu/map/StageItem.h"

#include "core/device/Link.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameDatas.h"
#include "core/tables/ResourcesData.h"
#include "core/ui/Description.h"
#include "core/ui/Popup_UIs.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/map/Node_StageItem.h"
#include "menu/map/SelectStage.h"
#include "menu/map/StageStar.h"

namespace {

// Stages from here on are not open yet, whatever the content holds.
constexpr int kFirstStageComingSoon = 10;

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

}  // namespace

// Another child placed before the items in the same parent would shift their numbers.
int StageItem::stage() const { return transform().GetSiblingIndex() + 1; }

void StageItem::Awake() { *selectStage_ = gameObject().GetComponentInParent<SelectStage>(true); }

void StageItem::Start() {
    Setup();
    EventDispatcher::AddEvent(EventID::ZoneRewardClaimed, *this, [this](const std::any&) { Setup(); });
}

void StageItem::Setup() {
    const int s = stage();
    const int current = GameDatas::StageCurrent();
    if (StageStar* row = star.Get()) row->Setup(GameDatas::GetStarStage(s));
    if (engine::Text* text = stageText.Get()) text->SetText(std::to_string(s));

    // Reaching a stage is not enough: the current stage stays locked until its zone is claimed.
    locked = s > current || !GameDatas::ClaimedZone(GameDatas::GetZoneOfStage(s));
    commingSoon = s > static_cast<int>(ResourcesData::GetMapDatabases().size());

    Show(passObj, s < current);
    // A current stage in an unclaimed zone shows the lock instead of the current mark.
    Show(currentObj, s == current && !locked);
    Show(lockedObj, locked || commingSoon);
    if (StageStar* row = star.Get()) row->gameObject().SetActive(s < current && !commingSoon);

    Node_StageItem* dots = nodeStageItemObj.Get();
    if (!dots) return;
    // With current stage 7, stage 6 takes this branch, stages 1 to 5 the next, and 7 onwards hide
    // their dots. One stage number matches here, so the items do not compete to move the content.
    if (s < current && current == s + 1) {
        dots->ShowAllChildStage();
        if (engine::RectTransform* content = parentGObj.Get()) {
            const float y = static_cast<engine::RectTransform&>(transform()).anchoredPosition.y;
            // Content and item offsets add up to 300: an item at -500 puts the content at 800.
            content->SetAnchoredPosition({0.0f, 300.0f - y});
        }
    } else if (s < current - 1) {
        dots->ShowAllChild();
    } else {
        dots->HideAllChild();
    }
}

void StageItem::Select() {
    if (locked) return;
    // Both limits must pass: stage 9 opens if the tables hold it, while stage 10 goes on to the
    // notice and the link even if they do.
    if (stage() < kFirstStageComingSoon && !commingSoon) {
        if (SelectStage* map = selectStage_->Get()) map->SelectStageItem(*this);
        return;
    }
    if (auto* bubble = Popup_UIs::OpenPopup<Description>("Description")) {
        bubble->Setup(transform().position(), "Comming soon!\nThank you for wating!");
    }
    Link::Open(Link::linkGame());
}
