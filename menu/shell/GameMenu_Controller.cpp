/*
 * Runs the menu's one-off checks, each of which decides from saved state whether a board or popup
 * should open now. The timed checks compare the wall clock with a time stored per board and move
 * that time forward once they pass, so a second call soon after does nothing. Other checks depend
 * on the reached stage, on flags or on the game mode left by the last game. Boards go through
 * Open, which tolerates a scene without a board host. Only the Megan offer is checked by Start;
 * the other checks wait for a caller.
 */
#include "menu/shell/GameMenu_Controller.h"

#include "core/audio/AudioManager.h"
#include "core/device/Link.h"
#include "core/state/GameDatas.h"
#include "core/state/GameSetup.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/ui/Board_UIs.h"
#include "core/ui/Popup_UIs.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/text/WallClock.h"
#include "engine/time/Random.h"
#include "menu/heroes/TabHeroes.h"
#include "menu/quests/QuestData.h"
#include "menu/shell/Menu.h"
#include "menu/shop/PopupRemindUpgrade.h"

#include <string_view>

namespace {

engine::DateTime Now() { return engine::WallClock::Current().Now(); }

// An unknown name is logged by the host; a scene without a host is logged here.
void Open(std::string_view board) {
    engine::LogDebug("GameMenu_Controller: pops \"{}\"", board);
    if (Board_UIs* boards = Board_UIs::Instance.Get()) boards->OpenBoard(board);
    else engine::LogWarning("GameMenu_Controller: no board host; \"{}\" is not opened", board);
}

// Null when there is no menu, when the bar has no page 1, or when that page carries no TabHeroes,
// so callers must test the result.
TabHeroes* HeroTab() {
    Menu* menu = Menu::Instance.Get();
    engine::GameObject* tab = menu ? menu->GetTab(1) : nullptr;
    return tab ? tab->GetComponent<TabHeroes>() : nullptr;
}

// The offer pops by itself four times (counts 0 to 3); after that only on odd counts from 5, which
// nothing but the offer itself can reach.
bool MeganCountAllows(int count) { return count <= 3 || (count - 4) % 2 == 1; }

}  // namespace

void GameMenu_Controller::Start() {
    AudioManager::PlayMusicStatic("menu_soundTrack");
    PopSaleHero();
}

void GameMenu_Controller::Feedback() { Link::Open(Link::linkGame()); }

// Passes only when the stage, the count, the active flag and the stored time all agree. With a
// stored count of 3 the offer still opens and the count becomes 4, which MeganCountAllows refuses,
// so no later call opens it from here.
void GameMenu_Controller::PopSaleHero() {
    const int count = GameDatas::GetCountPopBoard(BoardID::saleHeroMegan);
    if (GameDatas::StageCurrent() < GameDatas::stagePopBeginer || !MeganCountAllows(count) ||
        !GameDatas::IsActivateBoard(BoardID::saleHeroMegan) ||
        !(Now() > GameDatas::GetTimePopBoard(BoardID::saleHeroMegan))) {
        return;
    }
    // The hour's wait is stored before the board opens and whether or not a host is there to open
    // it.
    GameDatas::SetTimePopBoard(BoardID::saleHeroMegan, Now().AddHours(1));
    Open("BoardSaleHeroMegan");
    GameDatas::SetCountPopBoard(BoardID::saleHeroMegan, count + 1);
}

// Depends on its own stage threshold and a four-hour wait; unlike the hero offers it reads no
// active flag and keeps no count.
void GameMenu_Controller::PopSaleEquipment() {
    if (GameDatas::StageCurrent() < GameDatas::stagePopSaleEquipment ||
        !(GameDatas::GetTimePopBoard(BoardID::saleEquipment) < Now())) {
        return;
    }
    GameDatas::SetTimePopBoard(BoardID::saleEquipment, Now().AddHours(4));
    Open("BoardSaleEquipment");
}

// Only reads the stored target time and never moves it, so the check keeps passing until that time
// is changed elsewhere.
void GameMenu_Controller::PopDailyGift() {
    if (GameDatas::StageCurrent() >= 2 && GameDatas::timeTargetDailyGift() < Now()) Open("BoardDailyGift");
}

// Gives way to the Megan offer: while that one is active this returns before it touches its own
// time, so no wait is used up.
void GameMenu_Controller::PopSaleHeroKanika() {
    if (GameDatas::IsActivateBoard(BoardID::saleHeroMegan) || !GameDatas::IsActivateBoard(BoardID::saleHeroKanika) ||
        !(Now() > GameDatas::GetTimePopBoard(BoardID::saleHeroKanika))) {
        return;
    }
    GameDatas::SetTimePopBoard(BoardID::saleHeroKanika, Now().AddHours(1));
    Open("BoardSaleHeroKanika");
}

void GameMenu_Controller::PopSaleDrone() {
    if (GameDatas::StageCurrent() < GameDatas::stagePopBeginer || !GameDatas::IsActivateBoard(BoardID::saleDrone) ||
        !(Now() > GameDatas::GetTimePopBoard(BoardID::saleDrone))) {
        return;
    }
    GameDatas::SetTimePopBoard(BoardID::saleDrone, Now().AddHours(1));
    Open("BoardSaleDrone");
    GameDatas::SetCountPopBoard(BoardID::saleDrone, GameDatas::GetCountPopBoard(BoardID::saleDrone) + 1);
}

// With nothing stored the time is MinValue, so the first call passes the clock test, opens nothing
// and stores now plus half an hour. A first call at 10:00 therefore allows the board after 10:30.
// The count rises on that silent call too, so it counts passed checks, not boards opened.
void GameMenu_Controller::PopRate() {
    const engine::DateTime time = GameDatas::GetTimePopBoard(BoardID::rate);
    if (!(Now() > time)) return;
    // The first check only starts the clock: the request waits half an hour into the first session.
    if (time != engine::DateTime::MinValue) Open("BoardRate");
    GameDatas::SetTimePopBoard(BoardID::rate, Now().AddHours(0.5));
    GameDatas::SetCountPopBoard(BoardID::rate, GameDatas::GetCountPopBoard(BoardID::rate) + 1);
}

void GameMenu_Controller::PopQuest() {
    int claimable = 0;
    // Null entries in the quest table are skipped and count as not claimable.
    for (const QuestData* quest : ResourcesData::GetQuestDatas()) claimable += quest && quest->canClaim() ? 1 : 0;
    if (claimable >= 2) Open("BoardQuest");
}

void GameMenu_Controller::PopArena() {
    if (GameSetup::gameMode == GameMode::arena) Open("BoardArena");
}

void GameMenu_Controller::PopTryHero() {
    if (GameSetup::gameMode != GameMode::tryHero) return;
    // The page is selected before the hero is shown, so its OnBegin has already run when ShowHero
    // picks the hero.
    if (Menu* menu = Menu::Instance.Get()) menu->SelectTab(1);
    if (TabHeroes* tab = HeroTab()) {
        if (HeroDatabase* hero = ResourcesData::GetHeroDatabase(GameSetup::heroTry)) tab->ShowHero(*hero);
    }
    // Reset even when the menu, the page or the hero is not found, so the trial's return is
    // handled once and not tried again.
    GameSetup::gameMode = GameMode::none;
}

void GameMenu_Controller::PopRemindUpgrade() {
    if (!GameDatas::remindUpgradeHero || GameDatas::StageCurrent() < 2) return;
    if (auto* popup = Popup_UIs::OpenPopup<PopupRemindUpgrade>("PopupRemindUpgrade")) {
        // The callback looks up the menu, the selected hero and the gold when it runs, not when
        // the popup opens. With a price of 500, 499 gold leads to page 4 and 500 gold to the hero
        // page, unless the hero is at its highest level.
        popup->Setup(nullptr, [] {
            Menu* menu = Menu::Instance.Get();
            if (!menu) return;
            HeroDatabase* hero = ResourcesData::GetHeroDatabase(GameSetup::heroSelected());
            if (!hero || GameDatas::Gold() < hero->priceUpgrade() || hero->isMaxLevel()) {
                menu->SelectTab(4);
                return;
            }
            menu->SelectTab(1);
            if (TabHeroes* tab = HeroTab()) tab->ShowInfomation();
        });
    } else {
        engine::LogWarning("GameMenu_Controller: no \"PopupRemindUpgrade\" in this scene");
    }
    // The range excludes 2, so the draw is 0 or 1 and the board opens half the time. This path
    // neither reads nor moves the Kanika offer's stored time.
    if (engine::Random::Range(0, 2) == 0 && !GameDatas::IsActivateBoard(BoardID::saleHeroMegan) &&
        GameDatas::IsActivateBoard(BoardID::saleHeroKanika)) {
        Open("BoardSaleHeroKanika");
    }
    // Cleared even if the popup was not found. The early return above leaves the flag set, so a
    // reminder raised before stage 2 stays pending.
    GameDatas::remindUpgradeHero = false;
}
