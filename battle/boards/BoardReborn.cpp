/*
 * Offers a cell for each listed hero, prices the chosen one and brings it back into the stage.
 * Setup builds the cells and selects the current hero; SelectHero stores the choice in item, from
 * which Refresh and price work out what is shown and asked. Gems, a video and the free button all
 * end in RebornAction, which raises the counts, revives, swaps the hero and closes the board. The
 * per-hero counts come from Awake, so that has to run before a cell can be selected.
 */
#include "battle/boards/BoardReborn.h"

#include <algorithm>

#include "battle/boards/HeroRebornItem.h"
#include "battle/hero/Hero_Data.h"
#include "battle/hero/Hero_Immune.h"
#include "battle/hero/Hero_Reborn.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/stage/GamePlay_Controller.h"
#include "core/helpers/TextIcon.h"
#include "core/language/LanguageManager.h"
#include "core/state/GameDatas.h"
#include "core/state/GameSetup.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/ui/Board_UIs.h"
#include "core/ui/GameNotice.h"
#include "core/ui/GamePurchaser.h"
#include "core/visual/ObjectRenderer.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "online/ads/WatchAds.h"
#include "online/analytics/GameAnalytics.h"

namespace {

// The summoned fighters' table, never a hero to come back as.
bool Listed(const HeroDatabase* table) { return table && table->heroID != HeroID::hero2; }

// Reads the hero on the field first, because a revival may have swapped it for another than the
// one selected for the stage. The selected hero is only the fallback when the object, its data or
// its table is missing.
HeroID CurrentHero() {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    const Hero_Data* data = hero ? hero->GetComponent<Hero_Data>() : nullptr;
    return data && data->database ? data->database->heroID : GameSetup::heroSelected();
}

}  // namespace

int BoardReborn::countReborn() { return GameDatas::CountReborn(); }

void BoardReborn::Awake() {
    const HeroID stageHero = GameSetup::heroSelected();
    for (const HeroDatabase* table : ResourcesData::GetHeroDatabases()) {
        // A hero still to come gets no entry at all, and SelectHero takes the missing key as its
        // reason to refuse.
        if (!Listed(table) || table->commingSoon) continue;
        countReborns[table->heroID] = table->heroID == stageHero ? 1 : 0;
    }
}

void BoardReborn::Setup() {
    heroStruct.Clear();
    item = nullptr;
    const HeroID current = CurrentHero();
    HeroRebornItem* currentCell = nullptr;
    for (HeroDatabase* table : ResourcesData::GetHeroDatabases()) {
        if (!Listed(table)) continue;
        engine::GameObject* cell = heroStruct.GenerateObject();
        HeroRebornItem* hero = cell ? cell->GetComponent<HeroRebornItem>() : nullptr;
        if (!hero) continue;
        hero->board = this;
        hero->Setup(*table);
        hero->Select(false);
        if (table->heroID == current) currentCell = hero;
    }
    if (currentCell) SelectHero(*currentCell);
}

void BoardReborn::SelectHero(HeroRebornItem& cell) {
    HeroDatabase* table = cell.database;
    if (!table) return;
    if (!table->unlocked()) {
        GameNotice::PushNotice(language::LanguageManager::GetText("notice_require_unlock_hero"));
        return;
    }
    // A hero still to come has no place in this stage's count.
    if (!countReborns.contains(table->heroID)) {
        GameNotice::PushNoticeCommingSoon();
        return;
    }
    // The old cell is cleared before the new one is marked, so pressing the chosen cell again
    // leaves it selected.
    if (HeroRebornItem* old = item.Get()) old->Select(false);
    cell.Select(true);
    item = &cell;
    Refresh();
}

void BoardReborn::Refresh() {
    const int allTime = countReborn();
    const int inRun = GamePlay_Data::CountReborn();
    // The two buttons exclude each other: with 0 or 1 revivals ever the free one shows, and from 2
    // on the video one may, provided this run has had none and a video is loaded.
    if (engine::GameObject* free = buttonFree.Get()) free->SetActive(allTime < kFreeReborns);
    if (engine::GameObject* ads = buttonWatchAds.Get()) {
        ads->SetActive(allTime >= kFreeReborns && inRun == 0 && WatchAds::IsLoadedVideoRewarded());
    }
    if (engine::Text* text = countRebornText.Get()) {
        // Shows the revival about to be made, not those done: with one behind it in this run, the
        // count reads 2/3.
        text->SetText(engine::Format("{2} {0}/{1}", inRun + 1, maxReborn, language::LanguageManager::GetText("reborn")));
    }
    if (engine::Text* text = priceText.Get()) text->SetText(engine::Format("{0} {1}", TextIcon::gem, price()));
    const HeroRebornItem* cell = item.Get();
    if (ObjectRenderer* preview = ren.Get(); preview && cell && cell->database) {
        preview->SetTemplate(cell->database->preview);
    }
}

// The count is the index into prices, held at the last one. The stage's own hero starts at 1 and
// costs 250, then 500 after one revival, and 1000 from then on; another hero starts at 100. With
// no cell chosen the lowest price stands.
int BoardReborn::price() const {
    const HeroRebornItem* cell = item.Get();
    if (!cell || !cell->database) return prices.front();
    const auto it = countReborns.find(cell->database->heroID);
    const int count = it == countReborns.end() ? 0 : it->second;
    return prices[static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(prices.size()) - 1))];
}

// The payment may finish after the board is gone, so the callback holds a Ref and checks it
// instead of capturing this.
void BoardReborn::Reborn() {
    const engine::Ref<BoardReborn> self = Self<BoardReborn>();
    GamePurchaser::UseGem(price(), [self] {
        if (BoardReborn* board = self.Get()) board->RebornAction();
    });
}

void BoardReborn::RebornFree() { RebornAction(); }

void BoardReborn::RebornByAds() {
    const engine::Ref<BoardReborn> self = Self<BoardReborn>();
    auto done = [self] {
        BoardReborn* board = self.Get();
        if (!board) return;
        board->RebornAction();
        GameAnalytics::LogEventWatchVideo("reborn_hero");
    };
    if (GameSetup::stageSelected <= 3) {
        WatchAds::WatchInterstitialVideo(done);
    } else {
        WatchAds::WatchRewardedVideo(done);
    }
}

void BoardReborn::RebornAction() {
    // A payment or a video that comes back once the board has been left (given up, the stage
    // over) must not raise the hero again.
    const Board_UIs* boards = Board_UIs::Instance.Get();
    if (!boards || !boards->IsBoardOpening(gameObject()) || GamePlay_Controller::IsEndGame()) {
        engine::LogWarning("BoardReborn: a revival came after the board was left; ignored");
        return;
    }
    const HeroRebornItem* cell = item.Get();
    // Without a chosen cell the hero on the field comes back as itself.
    const HeroID chosen = cell && cell->database ? cell->database->heroID : CurrentHero();
    // Each revival raises all three counts however it was paid for, so one bought with gems also
    // moves the player toward the end of the free ones.
    GameDatas::SetCountReborn(GameDatas::CountReborn() + 1);
    GamePlay_Data::SetCountReborn(GamePlay_Data::CountReborn() + 1);
    ++countReborns[chosen];
    if (engine::GameObject* hero = GamePlay_LoadCharacter::Hero()) {
        if (auto* reborn = hero->GetComponent<Hero_Reborn>()) reborn->Reborn();
    }
    if (GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance.Get()) loader->ChangeHero(chosen);
    // The hero is asked for again after ChangeHero, so that the immunity goes to whichever object
    // is the hero now and not to a pointer taken before the swap.
    if (engine::GameObject* hero = GamePlay_LoadCharacter::Hero()) {
        if (auto* immune = hero->GetComponent<Hero_Immune>()) immune->Immunity(kImmunityAfter);
    }
    if (GamePlay_Controller* controller = GamePlay_Controller::Instance.Get()) {
        controller->CloseBoard(gameObject().name);
    } else if (Board_UIs* host = Board_UIs::Instance.Get()) {
        host->CloseBoard(gameObject().name);
    }
}

void BoardReborn::CancelReborn() {
    if (GamePlay_Controller* controller = GamePlay_Controller::Instance.Get()) controller->EndGame(false);
}
