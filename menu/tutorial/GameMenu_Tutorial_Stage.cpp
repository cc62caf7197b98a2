/*
 * Starts at most one guided sequence per menu start, chosen in Start from the current stage, the
 * stored tutorial flags and what is in use. Awake first fills in handles that were not assigned.
 * Each sequence waits in IEFreeWait for open boards and popups to close and then awaits a handle's
 * coroutine; all but the drone sequence store a flag that Start checks.
 */
#include "menu/tutorial/GameMenu_Tutorial_Stage.h"

#include <algorithm>
#include <vector>

#include "core/state/GameDatas.h"
#include "core/tables/DroneDatabase.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/ui/Board_UIs.h"
#include "core/ui/Popup_UIs.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "menu/equipment/OwnedPieces.h"
#include "menu/tutorial/GameMenu_Tutorial_DroneHandle.h"
#include "menu/tutorial/GameMenu_Tutorial_EquipmentHandle.h"
#include "menu/tutorial/GameMenu_Tutorial_HeroHandle.h"
#include "menu/tutorial/GameMenu_Tutorial_ProfileHandle.h"
#include "menu/tutorial/GameMenu_Tutorial_StageHandle.h"

namespace {

bool AnyDroneInUse() {
    const auto& drones = ResourcesData::GetDroneDatabases();
    return std::any_of(drones.begin(), drones.end(), [](const DroneDatabase* d) { return d && d->used(); });
}

bool AnyPieceWorn() {
    const std::vector<OwnedPiece> pieces = OwnedPieces();
    return std::any_of(pieces.begin(), pieces.end(), [](const OwnedPiece& p) {
        // An owned piece pairs its table with its id, and a slot of -1 means it is not worn.
        return p.first->GetEquipmentProperty(p.second).slotEquipped != -1;
    });
}

}  // namespace

void GameMenu_Tutorial_Stage::Awake() {
    if (!heroHandle) heroHandle = GetComponent<GameMenu_Tutorial_HeroHandle>();
    if (!stageHandle) stageHandle = GetComponent<GameMenu_Tutorial_StageHandle>();
    if (!droneHandle) droneHandle = GetComponent<GameMenu_Tutorial_DroneHandle>();
    if (!equipmentHandle) equipmentHandle = GetComponent<GameMenu_Tutorial_EquipmentHandle>();
    if (!profileHandle) profileHandle = GetComponent<GameMenu_Tutorial_ProfileHandle>();
}

void GameMenu_Tutorial_Stage::Start() {
    const int stage = GameDatas::StageCurrent();
    // The first three tutorials are each tied to one stage number, so one left undone is not
    // offered at a later stage.
    if (stage == 2 && !GameDatas::IsClearTutorial(TutorialID::menu_stage_2)) {
        StartCoroutine(IEStage2());
    } else if (stage == 3 && !GameDatas::IsClearTutorial(TutorialID::menu_stage3)) {
        StartCoroutine(IEStage3());
    } else if (stage == 4 && !GameDatas::IsClearTutorial(TutorialID::backup)) {
        StartCoroutine(IEBackup());
    } else if (stage >= 5) {
        // No flag guards the drone sequence: from stage 5 on it starts with each menu until a
        // drone is in use. Equipment gets its turn only after that.
        if (!AnyDroneInUse()) {
            StartCoroutine(IEDrone());
        } else if (!GameDatas::IsClearTutorial(TutorialID::select_equipment) && !AnyPieceWorn()) {
            StartCoroutine(IEEquipment());
        }
    }
}

engine::Routine GameMenu_Tutorial_Stage::IEFreeWait() {
    // The boards the menu pops as it opens come a frame after its first; they go first.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // A missing board manager counts as nothing open, so the wait cannot hang on it.
    co_await engine::WaitUntil([] {
        const Board_UIs* boards = Board_UIs::Instance.Get();
        return !boards || !boards->IsBoardOpening();
    });
    co_await engine::WaitUntil([] { return !Popup_UIs::IsPopupOpening(); });
}

engine::Routine GameMenu_Tutorial_Stage::IEStage2() {
    co_await IEFreeWait();
    if (GameMenu_Tutorial_HeroHandle* hero = heroHandle.Get()) co_await hero->Upgrade();
    // The hero step can end with its board still open; this lets the player close it before the
    // next hint.
    co_await IEFreeWait();
    // Stored before PlayStage, whose hint on Play does not end by itself, so a flag set after it
    // would not be reached.
    GameDatas::ClearTutorial(TutorialID::menu_stage_2);
    if (GameMenu_Tutorial_StageHandle* play = stageHandle.Get()) co_await play->PlayStage(2);
}

engine::Routine GameMenu_Tutorial_Stage::IEStage3() {
    co_await IEFreeWait();
    // Stored first for the same reason as in IEStage2.
    GameDatas::ClearTutorial(TutorialID::menu_stage3);
    if (GameMenu_Tutorial_StageHandle* play = stageHandle.Get()) co_await play->PlayStage(3);
}

engine::Routine GameMenu_Tutorial_Stage::IEBackup() {
    co_await IEFreeWait();
    if (GameMenu_Tutorial_ProfileHandle* profile = profileHandle.Get()) co_await profile->Backup();
    // Also reached offline, after the board hint alone, so the step is not repeated once a
    // connection is back.
    GameDatas::ClearTutorial(TutorialID::backup);
}

engine::Routine GameMenu_Tutorial_Stage::IEDrone() {
    co_await IEFreeWait();
    for (const DroneDatabase* drone : ResourcesData::GetDroneDatabases()) {
        // Picks the first drone in table order that is unlocked and not in use: with a locked
        // table followed by two unlocked ones, the second. If none qualifies, the loop runs out
        // and nothing is shown.
        if (!drone || !drone->unlocked() || drone->used()) continue;
        if (GameMenu_Tutorial_DroneHandle* handle = droneHandle.Get()) co_await handle->SelectDrone(drone->droneID);
        co_return;
    }
}

engine::Routine GameMenu_Tutorial_Stage::IEEquipment() {
    co_await IEFreeWait();
    // Highest rank first, then the lowest kind, as the equipment list shows them.
    const std::vector<OwnedPiece> pieces = SortedPieces();
    // Leaves without storing the flag, so the sequence can still run in a later menu once the
    // player owns a piece.
    if (pieces.empty()) co_return;
    if (GameMenu_Tutorial_EquipmentHandle* handle = equipmentHandle.Get()) {
        co_await handle->SelectEquipment(*pieces.front().first, pieces.front().second);
    }
    GameDatas::ClearTutorial(TutorialID::select_equipment);
}
