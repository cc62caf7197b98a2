/*
 * Builds the whole menu scene in one pass when the registry opens it, then runs a chain of pop-up
 * checks. BuildGameMenu lays the tab pages between a header and a tab bar, and puts the boards and
 * popups over them. Each bar button calls the shared Menu with its own index to change the page.
 * Several builders take objects made by earlier ones, such as the header, the home page and the
 * map, so the order of calls matters.
 */
#include "content/scenes/GameMenuScene.h"

#include <string>

#include "content/menu/CloudLayout.h"
#include "content/menu/MenuLayout.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/NoticeLayout.h"
#include "content/menu/RewardLayout.h"
#include "content/menu/SettingsLayout.h"
#include "content/menu/TopBarLayout.h"
#include "content/menu/TutorialLayout.h"
#include "content/menu/UpgradeMenuLayout.h"
#include "content/online/ArenaLayout.h"
#include "content/online/ProfileLayout.h"
#include "content/scenes/SceneKit.h"
#include "core/pools/PoolingManager.h"
#include "core/ui/GameNotice.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneRegistry.h"
#include "menu/shell/GameMenu_Controller.h"
#include "menu/shell/Menu.h"
#include "menu/shell/MenuUIItem.h"

using namespace engine;
using namespace content::menu;

namespace content {
namespace {

constexpr float kHeaderHeight = 150.0f;
constexpr float kBarHeight = 210.0f;
constexpr int kBarButtons = 6;

// The checks the scene runs once the tab bar has shown its first page: the return from play
// first (a hero trial's return changes the page), then the offers, the daily gift, the quests and
// the rating request. Each opened board covers the one before, so the last one opened shows first.
class MenuPopChecks : public Behaviour {
public:
    void Start() override { StartCoroutine("IEChecks", IEChecks()); }

private:
    Routine IEChecks() {
        co_await NextFrame();
        auto* controller = gameObject().GetComponent<GameMenu_Controller>();
        if (!controller) co_return;
        controller->PopTryHero();
        controller->PopRemindUpgrade();
        controller->PopArena();
        controller->PopSaleEquipment();
        controller->PopSaleDrone();
        controller->PopSaleHeroKanika();
        controller->PopDailyGift();
        controller->PopQuest();
        controller->PopRate();
    }
};

GameObject& BarButton(GameObject& bar, Menu& menu, int index, const char* name, const char* key) {
    // Six buttons share 1080 units, 180 each. Index 0 is centred at x 90 and index 5 at 990, and
    // each is drawn 160 wide to leave a gap of 20.
    const float width = 1080.0f / static_cast<float>(kBarButtons);
    GameObject& button = Place(name, bar, {0.0f, 0.5f}, {width * (static_cast<float>(index) + 0.5f), 0},
                               {width - 20, kBarHeight - 40});
    Paint(button, colors::row, "menu_button");
    GameObject& glow = Stretch("Glow", button, -6, -6, -6, -6, false);
    Paint(glow, colors::gold, "menu_frame").raycastTarget = false;
    KeyedCaption(button, key, 25).bold = true;
    button.AddComponent<Animator>({.controller = "MenuUIItem"});
    // Items are appended, so calling this for index 0 to 5 in order keeps each item's place in the
    // list equal to its index.
    menu.menuUIs.emplace_back(button.AddComponent<MenuUIItem>());
    // index is captured by value because the parameter is gone by the time of a click; menu is a
    // component on the bar, so a reference serves.
    button.AddComponent<Button>().onClick.AddListener(menu, [&menu, index] { menu.SelectTab(index); });
    return button;
}

void BuildGameMenu(Scene&) {
    RegisterMenuAssets();
    RegisterUpgradeMenuAssets();

    kit::Shell shell = kit::BuildShell();
    GameObject& canvas = *shell.canvas;
    Paint(Stretch("Background", canvas), colors::background, "square").raycastTarget = false;

    // The pages leave 210 units at the bottom for the bar and 150 at the top for the header; a
    // canvas 1920 high gives them 1560.
    GameObject& pages = Stretch("Tabs", canvas, 0, kBarHeight, 0, kHeaderHeight);
    GameObject& home = BuildHomeTab(pages);
    GameObject& heroes = BuildHeroTab(pages);
    GameObject& map = BuildMapTab(pages);
    GameObject& ranking = BuildRankingTab(pages);
    GameObject& upgrades = BuildUpgradeTab(pages);
    GameObject& vehicles = BuildVehiclesTab(pages);
    BuildRewardButtons(home);
    BuildCloudButtons(home);

    GameObject& header = Place("Header", canvas, {0.5f, 1.0f}, {0, -kHeaderHeight * 0.5f}, {1080, kHeaderHeight});
    Paint(header, colors::panelDark, "square");

    GameObject& barObj = Place("MenuBar", canvas, {0.5f, 0.0f}, {0, kBarHeight * 0.5f}, {1080, kBarHeight});
    Paint(barObj, colors::panelDark, "square");
    auto& menu = barObj.AddComponent<Menu>();
    // The order here must match the indexes passed to BarButton below: upgrades stands at 4, and
    // ButtonUpgrade selects 4.
    menu.tabs = {Ref<GameObject>(home),    Ref<GameObject>(heroes),   Ref<GameObject>(map),
                 Ref<GameObject>(ranking), Ref<GameObject>(upgrades), Ref<GameObject>(vehicles)};
    BarButton(barObj, menu, 0, "ButtonHome", "menu_tab_home");
    BarButton(barObj, menu, 1, "ButtonHeroes", "menu_tab_heroes");
    BarButton(barObj, menu, 2, "ButtonMap", "menu_tab_map");
    BarButton(barObj, menu, 3, "ButtonRanking", "menu_tab_ranking");
    BarButton(barObj, menu, 4, "ButtonUpgrade", "menu_tab_upgrade");
    BarButton(barObj, menu, 5, "ButtonVehicles", "menu_tab_vehicles");

    // The boards cover the pages and the bar.
    GameObject& boards = *shell.boards;
    // The shell made the boards before the pages and bar were added; as later siblings draw on
    // top, they are moved to the end.
    boards.transform().SetAsLastSibling();
    BuildHeroBoard(boards);
    BuildSelectLevelBoard(boards);
    BuildShopBoard(boards);
    BuildEquipmentBoards(boards);
    BuildDroneBoard(boards);
    BuildHeroTeamBoard(boards);
    BuildShopGoods(boards);
    BuildQuestBoard(boards);
    BuildAdsRewardBoard(boards);
    BuildDailyGiftBoard(boards);
    BuildOfferBoards(boards);

    // The popups need the child named Map that the map page holds, so the page must be built first
    // and the name kept.
    BuildPopups(*shell.popups, map.transform().Find("Map")->gameObject());
    online::BuildProfileBoards(boards, *shell.popups, header, ranking);
    BuildCloudBoards(boards);
    online::BuildArenaBoards(boards);
    BuildTopBar(header);
    BuildSettingsBoards(boards);
    BuildSettingsButton(home);
    BuildOfferButtons(canvas, home);
    BuildNoticeDots(canvas);

    GameObject::Create("Pools").AddComponent<PoolingManager>();
    GameObject& controller = GameObject::Create("GameMenu");
    // Both components go on one object because MenuPopChecks finds the controller with
    // GetComponent there, and ends without running a check if it is absent.
    controller.AddComponent<GameMenu_Controller>();
    controller.AddComponent<MenuPopChecks>();
    // After the pop checks, so the boards they open come before the first hint.
    BuildMenuTutorial(canvas);
}

}  // namespace

void RegisterGameMenuScene() { SceneRegistry::Register(kGameMenuScene, BuildGameMenu); }

}  // namespace content
