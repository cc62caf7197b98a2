/*
 * Builds the upgrade page: a header with two progress bars, a scrolled tree of a hundred rows that
 * climbs from the bottom, and two popups laid over it. BuildUpgradeTab makes the frame and calls
 * Row for each level; Row picks the upgrades, takes their tables from ResourcesData and gets their
 * look from NodeLook. A tap on a node calls its Select(), and the popup's button calls the popup's
 * Upgrade(). Texts and bars start empty and marks hidden, and the components that receive pointers
 * to them are left to set them.
 */
#include <array>
#include <string>

#include "content/menu/MenuWidgets.h"
#include "content/menu/UpgradeMenuLayout.h"
#include "core/state/GameEnums.h"
#include "core/tables/ResourcesData.h"
#include "core/visual/ImageMaterial.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "menu/upgrades/GeneralUpgradeElement.h"
#include "menu/upgrades/GeneralUpgradePopup.h"
#include "menu/upgrades/ItemGeneralUpgradeElement.h"
#include "menu/upgrades/SpecialUpgrade.h"
#include "menu/upgrades/SpecialUpgradeElement.h"
#include "menu/upgrades/SpecialUpgradePopup.h"
#include "menu/upgrades/TabGeneralUpgrade.h"

using namespace engine;

namespace content::menu {
namespace {

constexpr int kRows = 100;
constexpr float kRowHeight = 220.0f;
constexpr float kHeaderHeight = 220.0f;
// The nodes of a row from left to right, and the special node at the right edge.
constexpr std::array<float, 3> kNodeX{-250.0f, -30.0f, 190.0f};
// Measured from the middle of the row, like the nodes: a special node 160 wide covers 320 to 480,
// clear of the third node, which ends at 265, and inside the half width of 540.
constexpr float kSpecialX = 400.0f;

// The gem upgrades, one per row in turn as the third node.
constexpr std::array<GeneralUpgradeID, 10> kGemNodes{
    GeneralUpgradeID::decreaseDamageCollisionWithEnemy, GeneralUpgradeID::increasePowerHpEquipment,
    GeneralUpgradeID::increaseHealItem,                 GeneralUpgradeID::decreaseDamageBoss,
    GeneralUpgradeID::increasePowerDamageEquipment,     GeneralUpgradeID::increasePowerPet,
    GeneralUpgradeID::increaseBaseDamageSpirit,         GeneralUpgradeID::increaseBombItem,
    GeneralUpgradeID::decreaseDamageRangeEnemy,         GeneralUpgradeID::increaseSkillDamageSpirit,
};

// The special upgrade of each special row, in the special track's order: the three switches
// early, then each of the ten valued upgrades at its first step and again at its second.
GeneralUpgradeID SpecialOf(int level) {
    // A level without a case, such as 2 or 54, gives none, and Row then makes no special node. Two
    // labels on one line are the two steps of one upgrade, as with 5 and 55. In all, 23 of the 100
    // rows get a special node.
    switch (level) {
        case 1: return GeneralUpgradeID::selectTalentImediate;
        case 3: return GeneralUpgradeID::summonSpecialEnemy;
        case 5: case 55: return GeneralUpgradeID::spawnAncientCoinOnKillEnemy;
        case 8: case 60: return GeneralUpgradeID::healOnSelectTalent;
        case 12: case 65: return GeneralUpgradeID::spawnGoldOnKillEnemy;
        case 16: return GeneralUpgradeID::immortalOnLowHeal;
        case 20: case 70: return GeneralUpgradeID::critX10;
        case 25: case 75: return GeneralUpgradeID::spawnEquipmentOnKillBoss;
        case 30: case 80: return GeneralUpgradeID::critX100;
        case 35: case 85: return GeneralUpgradeID::spawnGemOnKillEnemy;
        case 40: case 90: return GeneralUpgradeID::missBulletEnemy;
        case 45: case 95: return GeneralUpgradeID::increaseDamageOnBoss;
        case 50: case 100: return GeneralUpgradeID::spawnEquipmentOnKillBox;
        default: return GeneralUpgradeID::none;
    }
}

// An image whose grey the tree sets by the node's state.
ImageMaterial& Greyable(ui::Image& image) {
    image.SetSharedMaterial(Material::Create("Sprite/Grey"));
    auto& grey = image.gameObject().AddComponent<ImageMaterial>();
    grey.image = &image;
    return grey;
}

// A bar that shows progress and does not move under the finger.
Slider& Bar(GameObject& bar, const char* fill, float value) {
    Paint(bar, Color::white, "menu_bar_back").raycastTarget = false;
    auto& slider = bar.AddComponent<Slider>();
    slider.interactable = false;
    GameObject& fillObj = Node("Fill", bar);
    RectOf(fillObj).SetAnchorMin({0, 0});
    // The fill is sized by its anchors alone: with a zero size delta, a value of 0.25 on a 500
    // wide bar gives 125. Once fillRect is set the slider drives the same anchors, and
    // SetValueWithoutNotify sets its value without raising a change event.
    RectOf(fillObj).SetAnchorMax({value, 1});
    RectOf(fillObj).SetSizeDelta({0, 0});
    Paint(fillObj, Color::white, fill).raycastTarget = false;
    slider.fillRect = &RectOf(fillObj);
    slider.SetValueWithoutNotify(value);
    return slider;
}

// Dresses a node and collects the parts its component changes later. Frame and icon both go into
// look.icons, so they can turn grey together. The frame, painted on the node itself, takes the
// touches; icon, tick and ring let them through, so they do not block the node's Button.
UpgradeNodeLook NodeLook(GameObject& node, const char* frameSprite, const Color& frameColor, GeneralUpgradeID id) {
    UpgradeNodeLook look;
    ui::Image& frame = Paint(node, frameColor, frameSprite);
    look.icons.emplace_back(Greyable(frame));
    GameObject& icon = Place("Icon", node, {0.5f, 0.5f}, {0, 0}, {110, 110});
    look.icon = &Paint(icon, Color::white, "icon_upgrade_" + ToName(id));
    look.icon->raycastTarget = false;
    look.icons.emplace_back(Greyable(*look.icon));
    GameObject& value = Place("Value", node, {0.5f, 0.0f}, {0, -28}, {200, 46});
    look.shortDescribeText = &Label(value, "", 32, TextAnchor::MiddleCenter, colors::gold);
    look.shortDescribeText->bold = true;
    GameObject& own = Place("Own", node, {1.0f, 1.0f}, {-18, -18}, {54, 54}, false);
    Paint(own, Color::white, "menu_tick").raycastTarget = false;
    look.ownObj = &own;
    GameObject& next = Stretch("Highlight", node, -14, -14, -14, -14, false);
    Paint(next, colors::gold, "menu_ring").raycastTarget = false;
    // The next node to buy beats gently, so the eye finds it on a long tree.
    next.AddComponent<Animator>({.controller = "NodePulse"});
    look.highLightObj = &next;
    return look;
}

void Row(GameObject& content, int level) {
    // Rows count upwards from the bottom of the content, and the offset is the row's centre. Level
    // 1 sits at 20 + 0.5 * 220 = 130 and covers 20 to 240, just above the ground; level 100 ends
    // at 22020.
    GameObject& rowObj = Place("Row" + std::to_string(level), content, {0.5f, 0.0f},
                               {0, 20 + (static_cast<float>(level) - 0.5f) * kRowHeight}, {1080, kRowHeight});
    auto& row = rowObj.AddComponent<GeneralUpgradeElement>();
    GameObject& badge = Place("LevelBg", rowObj, {0.5f, 0.5f}, {-440, 0}, {120, 120});
    row.levelBg = &Greyable(Paint(badge, colors::blue, "menu_circle"));
    row.levelText = &Caption(badge, std::to_string(level), 48);
    row.levelText->bold = true;
    // The bar joins the centres of the first and third nodes: centre (-250 + 190) / 2 = -30, width
    // 440. It is made before the nodes so that they are drawn over it.
    GameObject& bar = Place("Progress", rowObj, {0.5f, 0.5f}, {(kNodeX[0] + kNodeX[2]) * 0.5f, 0},
                            {kNodeX[2] - kNodeX[0], 26});
    row.progress = &Bar(bar, "menu_bar_fill", 0.0f);

    // Damage and health are on every row, and the third node goes round the ten gem upgrades:
    // level 1 takes entry 0, level 10 entry 9, level 11 entry 0 again. Levels start at 1, hence
    // the minus one.
    const GeneralUpgradeID ids[3] = {GeneralUpgradeID::increaseDamage, GeneralUpgradeID::increaseHp,
                                     kGemNodes[static_cast<std::size_t>(level - 1) % kGemNodes.size()]};
    for (int i = 0; i < 3; ++i) {
        GameObject& nodeObj = Place("Node" + std::to_string(i), rowObj, {0.5f, 0.5f}, {kNodeX[static_cast<std::size_t>(i)], 10},
                                    {150, 150});
        auto& node = nodeObj.AddComponent<ItemGeneralUpgradeElement>();
        node.database = ResourcesData::GetGeneralUpgradeDatabase(ids[i]);
        node.look = NodeLook(nodeObj, "menu_circle", i == 2 ? colors::blue : colors::orange, ids[i]);
        // The lambda may hold the component by reference, since it belongs to the node object and
        // not to this loop.
        nodeObj.AddComponent<Button>().onClick.AddListener(node, [&node] { node.Select(); });
    }
    if (const GeneralUpgradeID special = SpecialOf(level); special != GeneralUpgradeID::none) {
        GameObject& nodeObj = Place("Special", rowObj, {0.5f, 0.5f}, {kSpecialX, 10}, {160, 160});
        auto& node = nodeObj.AddComponent<SpecialUpgradeElement>();
        node.database = ResourcesData::GetGeneralUpgradeDatabase(special);
        node.look = NodeLook(nodeObj, "menu_frame", Color::FromRgba32(0x9b59d9ff), special);
        nodeObj.AddComponent<Button>().onClick.AddListener(node, [&node] { node.Select(); });
    }
}

// A popup over the tree: a dimmed backdrop that closes it and a panel beside the node.
template <typename Popup>
Popup& NodePopup(GameObject& tab, const char* name) {
    // Popup can be any class with the fields set below and an Upgrade() method. The popup starts
    // hidden, and since the tab makes it after the tree it is drawn on top.
    GameObject& popupObj = Stretch(name, tab, 0, 0, 0, 0, false);
    Paint(popupObj, Color(0, 0, 0, 0.35f), "square");
    auto& popup = popupObj.AddComponent<Popup>();
    popupObj.AddComponent<Button>().onClick.AddListener(popup, [&popupObj] { popupObj.SetActive(false); });
    GameObject& body = Place("Body", popupObj, {0.5f, 0.5f}, {0, 0}, {720, 380});
    Paint(body, colors::panelDark, "panel");
    // A click goes to the nearest Button at or above the thing touched. Without this one, which
    // has no listener, it would climb to the backdrop's Button and close the popup.
    body.AddComponent<Button>();  // A tap on the panel stays on the panel.
    popup.body = &body.transform();
    GameObject& describe = Place("Describe", body, {0.5f, 1.0f}, {0, -100}, {660, 160});
    popup.describeText = &Label(describe, "", 38);
    Button& upgrade = MakeButton("ButtonUpgrade", body, {0.5f, 0.0f}, {0, 80}, {360, 110}, "", colors::green, 40);
    // The price takes the place of the caption, so MakeButton's own label is hidden. The child is
    // found by name and used directly, so it has to be called Label.
    upgrade.gameObject().transform().Find("Label")->gameObject().SetActive(false);
    GameObject& price = Stretch("Price", upgrade.gameObject(), 8, 6, 8, 6);
    popup.priceUpgrade = &Label(price, "", 42);
    popup.priceUpgrade->bold = true;
    upgrade.onClick.AddListener(popup, [&popup] { popup.Upgrade(); });
    popup.buttonUpgrade = &upgrade.gameObject();
    // Made after the price so that it dims the price too. It takes no touches, so the button below
    // still gets the tap while the grey is showing.
    GameObject& grey = Stretch("Gray", upgrade.gameObject(), 0, 0, 0, 0, false);
    Paint(grey, Color(0.2f, 0.2f, 0.25f, 0.75f), "menu_button").raycastTarget = false;
    popup.grayObject = &grey;
    GameObject& locked = Place("Locked", body, {0.5f, 0.0f}, {0, 170}, {660, 50}, false);
    KeyedCaption(locked, "menu_upgrade_locked", 30, TextAnchor::MiddleCenter, colors::grey);
    popup.lockedObj = &locked;
    return popup;
}

}  // namespace

GameObject& BuildUpgradeTab(GameObject& pages) {
    GameObject& tabObj = Stretch("TabUpgrade", pages, 0, 0, 0, 0, false);
    auto& tab = tabObj.AddComponent<TabGeneralUpgrade>();

    GameObject& header = Place("Header", tabObj, {0.5f, 1.0f}, {0, -kHeaderHeight * 0.5f}, {1080, kHeaderHeight});
    Paint(header, colors::panelDark, "square").raycastTarget = false;
    GameObject& generalTitle = Place("GeneralTitle", header, {0.0f, 1.0f}, {290, -50}, {520, 60});
    KeyedCaption(generalTitle, "menu_upgrade_general", 34, TextAnchor::MiddleLeft, colors::gold).bold = true;
    GameObject& generalBar = Place("LevelProgress", header, {0.0f, 1.0f}, {290, -105}, {500, 30});
    tab.levelProgress = &Bar(generalBar, "menu_bar_fill", 0.0f);
    GameObject& specialTitle = Place("SpecialTitle", header, {1.0f, 1.0f}, {-290, -50}, {520, 60});
    KeyedCaption(specialTitle, "menu_upgrade_special", 34, TextAnchor::MiddleLeft, Color::FromRgba32(0xc07bffff)).bold =
        true;
    GameObject& specialBar = Place("SpecialProgress", header, {1.0f, 1.0f}, {-290, -105}, {500, 30});
    tab.specialLevelProgress = &Bar(specialBar, "menu_bar_fill_special", 0.0f);
    GameObject& hint = Place("Hint", header, {0.5f, 0.0f}, {0, 40}, {1000, 50});
    KeyedCaption(hint, "menu_upgrade_hint", 28, TextAnchor::MiddleCenter, colors::grey);

    GameObject& view = Stretch("Tree", tabObj, 0, 0, 0, kHeaderHeight);
    view.AddComponent<RectMask2D>();
    // The clear image is there to be touched: a drag that starts between the nodes can still
    // scroll the tree.
    Paint(view, Color::clear, "square");
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    // The hidden part of the tree is 94 rows high, so the view's position follows the rows.
    const float viewHeight = 1920.0f - 210.0f - 150.0f - kHeaderHeight;
    // The view is 1340 high, so the content is 20680 + 1340 = 22020, the same as 20 of ground plus
    // 100 rows of 220. One row is then 1/94 of the scroll range. The 94 does not follow the
    // constants: with kHeaderHeight raised by 20 alone, the content would shrink to 22000 and the
    // last row would stick out by 20.
    const float height = 94.0f * kRowHeight + viewHeight;
    GameObject& content = Place("Content", view, {0.5f, 1.0f}, {0, 0}, {1080, height});
    RectOf(content).SetPivot({0.5f, 1.0f});
    scroll.content = &RectOf(content);
    // The two objects before the rows: the ground the tree grows from and its trunk.
    GameObject& ground = Place("Ground", content, {0.5f, 0.0f}, {0, 10}, {1080, 20});
    Paint(ground, colors::row, "square").raycastTarget = false;
    // Stands at the same x as the level badges and spans exactly the rows: centre 20 + 11000,
    // height 22000. Being made before the rows, it is drawn behind the badges.
    GameObject& trunk = Place("Trunk", content, {0.5f, 0.0f}, {-440, 20 + kRows * kRowHeight * 0.5f},
                              {14, kRows * kRowHeight});
    Paint(trunk, colors::row, "square").raycastTarget = false;
    // Ground and Trunk are children 0 and 1, so level N is child N + 1. An object added to the
    // content before this loop would shift the place of every row.
    for (int level = 1; level <= kRows; ++level) Row(content, level);

    tab.upgradePopup = &NodePopup<GeneralUpgradePopup>(tabObj, "PopupUpgrade");
    tab.specialUpgradePopup = &NodePopup<SpecialUpgradePopup>(tabObj, "PopupSpecialUpgrade");
    return tabObj;
}

}  // namespace content::menu
