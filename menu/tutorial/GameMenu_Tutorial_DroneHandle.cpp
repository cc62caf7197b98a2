/*
 * Leads the player through up to four hints that end with the given drone in use. Each hint is
 * awaited before the next target is looked up, and a missing target drops its own hint without
 * ending the sequence.
 */
#include "menu/tutorial/GameMenu_Tutorial_DroneHandle.h"

#include "core/state/GameDatas.h"
#include "engine/object/FindObjects.h"
#include "menu/drones/DroneInventory.h"
#include "menu/drones/DroneInventoryItem.h"

namespace {
constexpr int kTabHeroes = 1;
constexpr int kPageDrones = 2;
}  // namespace

engine::Coroutine GameMenu_Tutorial_DroneHandle::SelectDrone(DroneID droneID) {
    return StartCoroutine(IESelectDrone(droneID));
}

engine::Routine GameMenu_Tutorial_DroneHandle::IESelectDrone(DroneID droneID) {
    // Serves both as the early exit and as the last hint's condition. The id is captured by value,
    // so copies of the lambda do not depend on this frame.
    auto inUse = [droneID] { return GameDatas::droneSelected() == droneID; };
    if (inUse()) co_return;
    if (engine::GameObject* hero = buttonHero.Get()) co_await HintButton(*hero, [] { return IsMenuTabSelected(kTabHeroes); });
    if (engine::GameObject* page = buttonTabDrone.Get()) {
        co_await HintButton(*page, [] { return IsHeroPageSelected(kPageDrones); });
    }
    // Searched for only after the page hint, so the lookup sees the scene as the player's taps
    // have left it.
    auto* inventory = engine::FindObjectOfType<DroneInventory>();
    if (DroneInventoryItem* card = inventory ? inventory->GetItem(droneID) : nullptr) {
        co_await HintButton(card->gameObject(), [] { return IsBoardOpen("BoardDroneInfomation"); });
    }
    if (engine::GameObject* use = buttonSelectDrone.Get()) co_await HintButton(*use, inUse);
}
