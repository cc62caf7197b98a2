/*
 * Settles the whole result first and plays it out afterwards. Setup draws a table for each slot,
 * picks the winning slots, adds their talents to the run and records them, then starts the
 * coroutine that turns the pointer from one winning slot to the next. The show ends in Consumary,
 * reached either by the coroutine or by Skip, which swaps this board for the detail board and
 * passes it the recorded grants. The running flag keeps a second Setup out until then.
 */
#include "battle/boards/BoardTalentSpin.h"

#include <algorithm>

#include "battle/boards/BoardTalentDetail.h"
#include "battle/boards/Spin.h"
#include "battle/boards/SpinTalentItem.h"
#include "battle/boards/TalentPool.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/stage/GamePlay_Controller.h"
#include "core/state/GameSetup.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/TalentDatabase.h"
#include "engine/log/Log.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Random.h"

namespace {

// How many slots one spin grants, one entry drawn evenly.
constexpr int kGrantCounts[] = {1, 1, 1, 1, 1, 3, 3, 5};

// Returns a reference into the list, so the caller can work out the drawn position and erase it.
// The list must not be empty.
template <typename T>
T& Draw(std::vector<T>& list) {
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void BoardTalentSpin::Apply(const Def& def) {
    spin = def.spin;
    items.assign(def.items.begin(), def.items.end());
}

std::vector<TalentDatabase*> BoardTalentSpin::Pool() const {
    const std::vector<TalentDatabase*>& all = ResourcesData::GetTalentDatabases();
    std::vector<TalentDatabase*> pool;
    for (TalentDatabase* t : all) {
        if (t && t->stageRequire <= GameSetup::stageSelected) pool.push_back(t);
    }
    // Once the run holds a talent, the wheel only raises what is already held: a level of 0 or the
    // top level drops out, as do one-time talents and those of another hero.
    if (!GamePlay_Data::GetTalents().empty()) {
        const HeroID hero = talentpool::CurrentHero();
        pool.erase(std::remove_if(pool.begin(), pool.end(),
                                  [hero](const TalentDatabase* t) {
                                      const int level = GamePlay_Data::GetLevelTalent(t->talentID);
                                      return (t->heroID != HeroID::none && t->heroID != hero) || t->consume ||
                                             level <= 0 || level >= talentpool::kTopLevel;
                                  }),
                   pool.end());
    }
    // With everything filtered out, the consumables fill the wheel instead.
    if (pool.empty()) pool = talentpool::Consumables();
    return pool;
}

void BoardTalentSpin::Setup() {
    Spin* pointer = spin.Get();
    // A second call during a spin would grant again, so it is turned away.
    if (running_ || (pointer && pointer->spining)) return;
    std::vector<TalentDatabase*> pool = Pool();
    std::vector<SpinTalentItem*> slots;
    for (const auto& item : items) {
        if (SpinTalentItem* slot = item.Get()) slots.push_back(slot);
    }
    if (pool.empty() || slots.empty()) {
        // Nothing to put on the wheel: an empty wheel would hold the game paused for nothing.
        engine::LogInfo("BoardTalentSpin: nothing to grant; play goes on");
        if (GamePlay_Controller* controller = GamePlay_Controller::Instance.Get()) controller->CloseBoard(kBoardName);
        return;
    }
    std::vector<TalentDatabase*> fresh = pool;
    for (SpinTalentItem* slot : slots) {
        TalentDatabase* table = nullptr;
        if (!fresh.empty()) {
            // The table is copied out before the erase, which shifts the later entries over the
            // reference. Slots repeat a talent only when the tables run out: with five tables and
            // eight slots, the last three are drawn from the full pool.
            auto& drawn = Draw(fresh);
            table = drawn;
            fresh.erase(fresh.begin() + (&drawn - fresh.data()));
        } else {
            table = Draw(pool);
        }
        slot->Setup(*table);
        slot->Select(false);
    }

    // Every grant is made before the pointer moves, so cutting the show short loses none.
    talents.clear();
    // Five of the eight entries grant one slot, two grant three and one grants five. The count is
    // capped by the slots, so a five on a wheel of four grants four.
    const int count = std::min(kGrantCounts[engine::Random::Range(0, 8)], static_cast<int>(slots.size()));
    std::vector<int> order(slots.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::vector<engine::Ref<SpinTalentItem>> granted;
    for (int n = 0; n < count; ++n) {
        // Positions are drawn without return, so no slot is granted twice.
        int& drawn = Draw(order);
        const int index = drawn;
        order.erase(order.begin() + (&drawn - order.data()));
        const TalentID id = slots[static_cast<std::size_t>(index)]->talentID;
        // The same talent may stand on two slots: the first may already have topped it.
        if (GamePlay_Data::GetLevelTalent(id) >= talentpool::kTopLevel) continue;
        GamePlay_Data::AddTalent(id);
        const TalentDatabase* table = ResourcesData::GetTalentDatabase(id);
        // A one-time talent keeps no level; it is described by its first, the only one written.
        const int level = table && table->consume ? 1 : GamePlay_Data::GetLevelTalent(id);
        talents.emplace_back(id, level);
        granted.emplace_back(slots[static_cast<std::size_t>(index)]);
    }
    running_ = true;
    // The coroutine owns its list of slots, since the local one is gone once this method returns.
    StartCoroutine(IESpin(this, std::move(granted)));
}

engine::Routine BoardTalentSpin::IESpin(BoardTalentSpin* self, std::vector<engine::Ref<SpinTalentItem>> granted) {
    for (const engine::Ref<SpinTalentItem>& item : granted) {
        SpinTalentItem* slot = item.Get();
        engine::Ref<Spin> pointer = self->spin;
        if (slot && pointer) {
            pointer->Action(slot->angle);
            // The wait also ends when the pointer is destroyed, so the show cannot hang on it.
            co_await engine::WaitWhile([pointer] { return pointer && pointer->spining; });
        }
        if (slot) slot->Select(true);
        co_await engine::WaitForSecondsRealtime(0.5f);
    }
    self->Consumary();
}

void BoardTalentSpin::Skip() {
    // The coroutine is stopped before the pointer is released; otherwise it could go on to the
    // next slot or finish a second time.
    StopAllCoroutines();
    if (Spin* pointer = spin.Get()) pointer->Skip();
    Consumary();
}

void BoardTalentSpin::Consumary() {
    running_ = false;
    GamePlay_Controller* controller = GamePlay_Controller::Instance.Get();
    if (!controller) return;
    controller->CloseBoard(kBoardName);
    engine::GameObject* board = controller->OpenAndReturnBoard(BoardTalentDetail::kBoardName);
    if (auto* detail = board ? board->GetComponent<BoardTalentDetail>() : nullptr) detail->Setup(talents);
}
