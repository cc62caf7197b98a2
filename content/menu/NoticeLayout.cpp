/*
 * Decorates a finished menu canvas with notice dots and offer buttons. BuildNoticeDots finds
 * buttons and their targets by path, and Dot hangs a small picture on the button whose NoticeNode
 * holds the target and a list of events. BuildOfferButtons puts four buttons down the right side
 * of the home page, each opening a board by name and carrying a component of its own, then adds
 * one to the arena button. The paths must already exist when these functions run; a button that is
 * not found is logged and left out, and the rest carries on.
 */
#include "content/menu/NoticeLayout.h"

#include <vector>

#include "content/menu/RewardWidgets.h"
#include "engine/log/Log.h"
#include "menu/heroes/HeroMenuItemNotification.h"
#include "menu/heroes/ShopMenuItemNotification.h"
#include "menu/widgets/NoticeNode.h"
#include "menu/widgets/UIActivate.h"

using namespace engine;

namespace content::menu {
namespace {

// The path is made of object names joined by slashes, starting below the canvas. Renaming an
// object in a layout therefore breaks the lookup at run time, not at compile time, and the log
// entry is the sign of it.
GameObject* At(GameObject& canvas, const char* path) {
    Transform* found = canvas.transform().Find(path);
    if (!found) LogError("menu: no '{}' for its notice", path);
    return found ? &found->gameObject() : nullptr;
}

// The dot at the button's top right corner, asking the target.
void Dot(GameObject* button, GameObject* target, std::vector<EventID> events) {
    if (!button) return;
    // The dot is 40 wide and its centre is 14 in from the corner, so it sticks out 20 - 14 = 6
    // units past the top and right edges.
    GameObject& dot = Place("Notice", *button, {1.0f, 1.0f}, {-14, -14}, {40, 40});
    // The dot overlaps the button, so it is kept out of pointer hits and does not take a press
    // meant for the button.
    Paint(dot, Color::white, "menu_red_dot").raycastTarget = false;
    auto& node = dot.AddComponent<NoticeNode>();
    node.target = target;
    // The list arrives by value, so moving it here empties only this call's copy; heroEvents stays
    // intact for the next dot.
    node.eventsCatcher = std::move(events);
}

}  // namespace

void BuildNoticeDots(GameObject& canvas) {
    const std::vector<EventID> heroEvents = {EventID::GoldChanged, EventID::HeroLevelChanged, EventID::HeroUnlocked,
                                             EventID::HeroLevelSkillChanged, EventID::HeroShowingChanged};
    if (GameObject* heroes = At(canvas, "MenuBar/ButtonHeroes")) {
        // This button is its own target, so the notification component goes on it. The shop button
        // below follows the same pattern, while the other dots ask a tab or a board.
        heroes->AddComponent<HeroMenuItemNotification>();
        Dot(heroes, heroes, heroEvents);
    }
    Dot(At(canvas, "Tabs/TabHeroes/PageHeroes/ButtonUpgrade"), At(canvas, "Tabs/TabHeroes"), heroEvents);
    Dot(At(canvas, "Boards/BoardHeroInfomation/Panel/ButtonUpgrade"), At(canvas, "Boards/BoardHeroInfomation"),
        heroEvents);
    Dot(At(canvas, "MenuBar/ButtonUpgrade"), At(canvas, "Tabs/TabUpgrade"),
        {EventID::GoldChanged, EventID::GemChanged, EventID::AncientCoinChanged, EventID::LevelGeneralUpgrade,
         EventID::NodeGeneralUpgrade, EventID::LevelSpecialUpgrade});
    Dot(At(canvas, "Tabs/TabHome/ButtonDailyGift"), At(canvas, "Boards/BoardDailyGift"),
        {EventID::TimeTargetDailyGiftChanged});
    Dot(At(canvas, "Tabs/TabHome/ButtonQuest"), At(canvas, "Boards/BoardQuest"), {EventID::QuestItemChanged});
    Dot(At(canvas, "Tabs/TabHome/ButtonAdsReward"), At(canvas, "Boards/BoardAdsReward"),
        {EventID::IndexAdsRewardChanged, EventID::AdsChanged});
    if (GameObject* shop = At(canvas, "Tabs/TabHome/ButtonShop")) {
        shop->AddComponent<ShopMenuItemNotification>();
        Dot(shop, shop, {EventID::TimeGetAdsChestNormal});
    }
}

// Each row carries a function that adds its own component type. The lambdas capture nothing, so
// they convert to plain function pointers and fit one table, with UIActivate as the common return
// type.
void BuildOfferButtons(GameObject& canvas, GameObject& home) {
    const struct {
        const char* name;
        const char* key;
        const char* board;
        Color color;
        UIActivate& (*attach)(GameObject&);
    } offers[] = {
        {"ButtonBeginer", "menu_offer_beginer", "BoardSaleHeroMegan", colors::orange,
         [](GameObject& o) -> UIActivate& { return o.AddComponent<ButtonBeginer>(); }},
        {"ButtonSaleDrone", "menu_drone_offer", "BoardSaleDrone", colors::blue,
         [](GameObject& o) -> UIActivate& { return o.AddComponent<ButtonSaleDrone>(); }},
        {"ButtonSaleHeroCelen", "menu_offer_celen", "BoardSaleHeroCelen", colors::green,
         [](GameObject& o) -> UIActivate& { return o.AddComponent<ButtonSaleHeroCelen>(); }},
        {"ButtonSaleHeroKanika", "menu_offer_kanika", "BoardSaleHeroKanika", colors::red,
         [](GameObject& o) -> UIActivate& { return o.AddComponent<ButtonSaleHeroKanika>(); }},
    };
    // A fraction of the page's height: the four buttons sit at 0.64, 0.54, 0.44 and 0.34. The
    // places are fixed, so a button that is hidden leaves a gap and the others do not move up.
    float y = 0.64f;
    for (const auto& offer : offers) {
        // The click comes long after this function has returned and the offers array is gone.
        // Copying the pointer is enough, since it refers to a string literal; capturing offer by
        // reference would dangle.
        const char* board = offer.board;
        Button& button = KeyedButton(offer.name, home, {1.0f, y}, {-110, 0}, {190, 130}, offer.key, offer.color, 28);
        button.onClick.AddListener(home, [board] { OpenBoard(board); });
        offer.attach(button.gameObject());
        y -= 0.1f;
    }
    // The arena shows from its stage on.
    if (GameObject* arena = At(canvas, "Tabs/TabRanking/ButtonArena")) arena->AddComponent<ButtonArena>();
}

}  // namespace content::menu
