/*
 * Chains the hints that bring the player to a stage and rest on its Play button. PlayStage runs
 * EnterStage as its middle part, which callers can also start alone.
 */
#include "menu/tutorial/GameMenu_Tutorial_StageHandle.h"

#include "engine/object/GameObject.h"
#include "menu/map/SelectStage.h"
#include "menu/map/StageItem.h"

namespace {
constexpr int kTabMap = 2;
}

engine::Coroutine GameMenu_Tutorial_StageHandle::PlayStage(int stage) { return StartCoroutine(IEPlayStage(stage)); }

engine::Coroutine GameMenu_Tutorial_StageHandle::EnterStage(int stage) { return StartCoroutine(IEEnterStage(stage)); }

engine::Routine GameMenu_Tutorial_StageHandle::IEPlayStage(int stage) {
    if (engine::GameObject* map = buttonMap.Get()) co_await HintButton(*map, [] { return IsMenuTabSelected(kTabMap); });
    co_await EnterStage(stage);
    // The condition never holds, so the hand and the lock stay on Play for as long as this
    // coroutine lives.
    if (engine::GameObject* play = buttonPlay.Get()) co_await HintButton(*play, [] { return false; });
}

engine::Routine GameMenu_Tutorial_StageHandle::IEEnterStage(int stage) {
    SelectStage* map = SelectStage::Instance.Get();
    StageItem* item = map ? map->GetStageItem(stage) : nullptr;
    // Without a map or an item for the stage this hint is skipped, and IEPlayStage goes straight
    // on to Play.
    if (!item) co_return;
    co_await HintButton(item->gameObject(), [] { return IsBoardOpen("BoardSelectLevel"); });
}
