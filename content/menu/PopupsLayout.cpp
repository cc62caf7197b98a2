/*
 * Builds the menu's popups in code: a description bubble, a zone barrier, two chest openings and
 * an upgrade reminder, all under one parent. BuildPopups is the entry and calls one builder after
 * another. A builder starts from an inactive dimmed frame, adds the popup's own component to that
 * frame, and gives the component pointers to the texts, rows and buttons it lays out on the
 * centred panel. Button listeners keep references to these popups and components, so the objects
 * have to exist for as long as their buttons can be pressed.
 */
#include "content/menu/MenuLayout.h"
#include "content/menu/MenuWidgets.h"
#include "core/rewards/RewardsList.h"
#include "engine/assets/Templates.h"
#include "core/ui/Description.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "menu/map/PopupZoneBarrier.h"
#include "menu/shop/PopupChestEquipment.h"
#include "menu/shop/PopupChestReward.h"
#include "menu/shop/PopupRemindUpgrade.h"

using namespace engine;

namespace content::menu {
namespace {

// A dimmed full-screen popup with a centred panel.
GameObject& PopupFrame(GameObject& popups, const char* name, Vector2 size, GameObject*& panel) {
    // Callers need both objects: the popup carries the component and is what gets shown or hidden,
    // while the panel is the parent of the contents. Hence one is returned and the other goes out
    // through the reference parameter.
    GameObject& popup = Stretch(name, popups, 0, 0, 0, 0, false);
    Paint(popup, colors::shade, "square");
    GameObject& p = Place("Panel", popup, {0.5f, 0.5f}, {0, 0}, size);
    Paint(p, colors::panel, "panel");
    panel = &p;
    return popup;
}

// The lambda refers to the popup object itself, not to this function's parameter, so it stays
// valid after the return while the popup exists. Closing only deactivates the popup, so the same
// object can be shown again.
void Close(Button& button, GameObject& popup) {
    button.onClick.AddListener(popup, [&popup] { popup.SetActive(false); });
}

void ZoneBarrierPopup(GameObject& popups, GameObject& map) {
    GameObject* panel = nullptr;
    GameObject& popup = PopupFrame(popups, "PopupZoneBarrier", {960, 900}, panel);
    auto& zone = popup.AddComponent<PopupZoneBarrier>();
    GameObject& title = Place("Title", *panel, {0.5f, 1.0f}, {0, -80}, {800, 100});
    KeyedCaption(title, "menu_zone_locked", 60, TextAnchor::MiddleCenter, colors::gold).bold = true;
    GameObject& describe = Place("Describe", *panel, {0.5f, 1.0f}, {0, -260}, {860, 220});
    zone.describeText = &Label(describe, "", 42);
    GameObject& rewards = Place("Rewards", *panel, {0.5f, 0.5f}, {0, -40}, {860, 180});
    Paint(rewards, colors::panelDark, "panel").raycastTarget = false;
    zone.rewardsList = &RewardRow(rewards);
    // The map must already carry its ScrollRect when this runs. The pointer is taken once, and a
    // map without the component would leave the field null.
    zone.scrollRect = map.GetComponent<ScrollRect>();
    // This listener only calls Go and does not hide the popup itself, unlike the close button
    // wired through Close.
    KeyedButton("ButtonGo", *panel, {0.5f, 0.0f}, {0, 110}, {460, 140}, "menu_go", colors::green, 56)
        .onClick.AddListener(zone, [&zone] { zone.Go(); });
    Close(MakeButton("ButtonClose", *panel, {1.0f, 1.0f}, {-60, -60}, {100, 100}, "X", colors::red, 52), popup);
}

// Both chest popups place their chests through this function, so each one is centred 300 below the
// top edge of its panel, whatever the panel's height.
UiSkeleton& Chest(GameObject& panel, const char* name, const char* data) {
    GameObject& chest = Place(name, panel, {0.5f, 1.0f}, {0, -300}, {300, 220});
    return chest.AddComponent<UiSkeleton>({.skeletonData = data, .animationName = "", .loop = false});
}

// A chest popup's title and its continue button, which closes it; the button is given back.
GameObject& ChestFrame(GameObject& popup, GameObject& panel, const char* titleKey) {
    GameObject& title = Place("Title", panel, {0.5f, 1.0f}, {0, -80}, {800, 100});
    KeyedCaption(title, titleKey, 60, TextAnchor::MiddleCenter, colors::gold).bold = true;
    Button& next = KeyedButton("ButtonContinue", panel, {0.5f, 0.0f}, {0, 110}, {460, 140}, "menu_continue",
                               colors::green, 56);
    Close(next, popup);
    return next.gameObject();
}

void ChestRewardPopup(GameObject& popups) {
    GameObject* panel = nullptr;
    GameObject& popup = PopupFrame(popups, "PopupChestReward", {960, 1000}, panel);
    UiSkeleton& chest = Chest(*panel, "Chest", "chest");
    auto& reward = popup.AddComponent<PopupChestReward>();
    reward.stateOpen = "open";
    reward.stateIdleOpen = "idle_open";
    reward.skeletonGraphic = &chest;
    GameObject& rewards = Place("Rewards", *panel, {0.5f, 0.5f}, {0, -80}, {860, 200});
    Paint(rewards, colors::panelDark, "panel").raycastTarget = false;
    reward.rewardsList = &RewardRow(rewards);
    reward.buttonContinue = &ChestFrame(popup, *panel, "menu_rewards");
}

void ChestEquipmentPopup(GameObject& popups) {
    GameObject* panel = nullptr;
    GameObject& popup = PopupFrame(popups, "PopupChestEquipment", {1000, 1200}, panel);
    UiSkeleton& normal = Chest(*panel, "ChestNormal", "chest");
    UiSkeleton& vip = Chest(*panel, "ChestVip", "chest_vip");
    auto& chest = popup.AddComponent<PopupChestEquipment>();
    chest.stateOpen = "open";
    chest.stateIdleOpen = "idle_open";
    // Index 0 is the normal chest and index 1 the vip one. They occupy the same rectangle, so
    // showing both would draw one over the other. The single pair of state names set above serves
    // both skeletons.
    chest.skeletonGraphics = {Ref<SkeletonAnimator>(&normal), Ref<SkeletonAnimator>(&vip)};
    GameObject& cells = Place("Pieces", *panel, {0.5f, 0.5f}, {0, -120}, {920, 420});
    auto& grid = cells.AddComponent<GridLayoutGroup>();
    // Four columns take 4 * 200 + 3 * 20 = 860 of the 920 width, and two rows take 2 * 200 + 20 =
    // 420, the full height of the area. A ninth piece would start a third row below it.
    grid.cellSize = {200, 200};
    grid.spacing = {20, 20};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    chest.equipmentStruct.parent = &cells.transform();
    chest.equipmentStruct.source = Templates::Get("GiftCell_Equipment");
    chest.buttonContinue = &ChestFrame(popup, *panel, "menu_chest_open");
}

void RemindUpgradePopup(GameObject& popups) {
    GameObject* panel = nullptr;
    GameObject& popup = PopupFrame(popups, "PopupRemindUpgrade", {960, 760}, panel);
    auto& remind = popup.AddComponent<PopupRemindUpgrade>();
    GameObject& title = Place("Title", *panel, {0.5f, 1.0f}, {0, -90}, {800, 100});
    KeyedCaption(title, "menu_remind_title", 60, TextAnchor::MiddleCenter, colors::gold).bold = true;
    GameObject& text = Place("Describe", *panel, {0.5f, 0.5f}, {0, 40}, {860, 260});
    KeyedCaption(text, "menu_remind_upgrade", 42);
    // This popup has no button wired through Close. Both of its buttons only call the component,
    // so leaving the popup depends on Ignore and Continue.
    KeyedButton("ButtonIgnore", *panel, {0.5f, 0.0f}, {-220, 110}, {380, 130}, "menu_ignore", colors::grey, 48)
        .onClick.AddListener(remind, [&remind] { remind.Ignore(); });
    KeyedButton("ButtonContinue", *panel, {0.5f, 0.0f}, {220, 110}, {380, 130}, "menu_go_upgrade", colors::green, 48)
        .onClick.AddListener(remind, [&remind] { remind.Continue(); });
}

}  // namespace

void BuildPopups(GameObject& popups, GameObject& map) {
    DescriptionBubble(popups, "Description", {640, 200}, "menu_touch_to_close");
    ZoneBarrierPopup(popups, map);
    ChestRewardPopup(popups);
    ChestEquipmentPopup(popups);
    RemindUpgradePopup(popups);
}

}  // namespace content::menu
