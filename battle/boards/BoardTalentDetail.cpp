/*
 * Lays out the granted talents from a coroutine, one cell a step, and keeps a flag raised until
 * the last gap has passed. Starting again or closing stops the coroutine first, so two reveals
 * never fill the same list.
 */
#include "battle/boards/BoardTalentDetail.h"

#include "battle/boards/TalentDetailItem.h"
#include "battle/stage/GamePlay_Controller.h"
#include "core/audio/AudioManager.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/TalentDatabase.h"
#include "engine/sequence/Waits.h"

void BoardTalentDetail::Setup(const std::vector<std::pair<TalentID, int>>& talents) {
    StopAllCoroutines();
    revealing_ = true;
    StartCoroutine(IEReveal(this, talents));
}

engine::Routine BoardTalentDetail::IEReveal(BoardTalentDetail* self, std::vector<std::pair<TalentID, int>> talents) {
    self->items.Clear();
    for (const auto& [id, level] : talents) {
        const TalentDatabase* table = ResourcesData::GetTalentDatabase(id);
        engine::GameObject* cell = table ? self->items.GenerateObject() : nullptr;
        if (auto* item = cell ? cell->GetComponent<TalentDetailItem>() : nullptr) item->Setup(*table, level);
        AudioManager::PlaySoundStatic("spin_summary");
        // The gap follows the last talent too, so three talents keep the flag up for about 0.9
        // seconds.
        co_await engine::WaitForSecondsRealtime(kRevealGap);
    }
    self->revealing_ = false;
}

void BoardTalentDetail::Close() {
    StopAllCoroutines();
    // The stopped coroutine never reaches its own last line, so the flag is lowered here.
    revealing_ = false;
    if (GamePlay_Controller* controller = GamePlay_Controller::Instance.Get()) controller->CloseBoard(kBoardName);
}
