/*
 * Registers the templates for the entries of the upgrade menu's lists and loads the menu's sprite
 * and animation files. RegisterUpgradeMenuAssets hands over a builder for each template name, so
 * an entry is made when its builder is run and not at registration. A builder creates a root
 * without a parent, adds the item component and the link from button to item, and then fills the
 * item's pointers with the parts it has made. PieceParts, Mark and RankSprites stand outside the
 * unnamed namespace, so other layouts can use them too.
 */
#include <optional>
#include <string>
#include <utility>

#include "content/menu/MenuBindings.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/UpgradeMenuLayout.h"
#include "content/menu/UpgradeMenuParts.h"
#include "core/visual/ImageUI.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/Sprites.h"
#include "menu/drones/DroneInventoryItem.h"
#include "menu/equipment/EquipmentInventoryItem.h"
#include "menu/equipment/EquipmentMergeItem.h"
#include "menu/heroes/HeroTeamItem.h"
#include "menu/vehicles/VehicleItem.h"

using namespace engine;

namespace content::menu {

// A rank is known by its position alone, C at index 0 and XS at index 5, so the order must not
// change. The list is built at the first call and lives for the rest of the run, which makes the
// returned reference safe to keep.
const std::vector<std::string>& RankSprites() {
    static const std::vector<std::string> sprites{"rank_C", "rank_B", "rank_A", "rank_S", "rank_X", "rank_XS"};
    return sprites;
}

// Adds the parts that the inventory and merge entries have in common and returns pointers to them;
// the nodes themselves belong to the cell. All places and sizes are shares of size, so the look
// scales with the cell: at 170 the icon is 105.4 wide and the rank badge 51.
PieceLook PieceParts(GameObject& cell, float size) {
    PieceLook look;
    GameObject& icon = Place("Icon", cell, {0.5f, 0.5f}, {0, size * 0.08f}, {size * 0.62f, size * 0.62f});
    look.icon = &Paint(icon, Color::white, "icon_equipment_gun");
    look.icon->raycastTarget = false;
    GameObject& level = Place("Level", cell, {0.5f, 0.0f}, {0, size * 0.14f}, {size, size * 0.24f});
    // The font size is a whole number and the cast drops the fraction: 170 * 0.17 = 28.9 becomes
    // 28.
    look.levelText = &Label(level, "Lv. 1", static_cast<int>(size * 0.17f));
    look.levelText->bold = true;
    GameObject& rank = Place("Rank", cell, {0.0f, 1.0f}, {size * 0.2f, -size * 0.2f}, {size * 0.3f, size * 0.3f});
    Paint(rank, Color::white, "rank_C").raycastTarget = false;
    look.rankUI = &rank.AddComponent<ImageUI>({.sprs = RankSprites(), .updateImage = false});
    return look;
}

// Makes an overlay that starts inactive and lets the pointer through. A cell can thus carry its
// ticks, locks and frames from the start, and they do not block the button under them when shown.
// A caller that wants one visible at once has to activate it.
GameObject& Mark(const char* name, GameObject& cell, const char* sprite, Vector2 anchor, Vector2 offset, Vector2 size,
                 const Color& color) {
    GameObject& mark = Place(name, cell, anchor, offset, size, false);
    Paint(mark, color, sprite).raycastTarget = false;
    return mark;
}

namespace {

// A template's root has no parent to take its measures from, so it gets a fixed size. The rect
// asked for at creation is what RectOf then works on.
GameObject& Root(const std::string& name, Vector2 size) {
    GameObject& o = GameObject::Create(name, {.layer = kUiLayer, .rect = true});
    RectOf(o).SetSizeDelta(size);
    return o;
}

GameObject& PieceEntry() {
    GameObject& entry = Root("EquipmentInventoryItem", {170, 170});
    Paint(entry, colors::row, "menu_button");
    entry.AddComponent<Button>();
    auto& item = entry.AddComponent<EquipmentInventoryItem>();
    // Links a press on the entry to Select. The button, the item and this link share the root
    // node, and the link comes last of the three; the other entries follow the same order.
    entry.AddComponent<ButtonCall<EquipmentInventoryItem, &EquipmentInventoryItem::Select>>();
    item.look = PieceParts(entry, 170);
    item.selectedObj = &Mark("Worn", entry, "menu_tick", {1.0f, 1.0f}, {-26, -26}, {44, 44}, Color::white);
    return entry;
}

GameObject& MergeEntry() {
    GameObject& entry = Root("EquipmentMergeItem", {170, 170});
    Paint(entry, colors::row, "menu_button");
    entry.AddComponent<Button>();
    auto& item = entry.AddComponent<EquipmentMergeItem>();
    entry.AddComponent<ButtonCall<EquipmentMergeItem, &EquipmentMergeItem::Select>>();
    item.look = PieceParts(entry, 170);
    // At 184 on a cell of 170 the frame stands out by 7 on each side.
    item.selectObj = &Mark("Chosen", entry, "menu_frame", {0.5f, 0.5f}, {0, 0}, {184, 184}, colors::gold);
    item.lockObj = &Mark("Lock", entry, "square", {0.5f, 0.5f}, {0, 0}, {170, 170}, colors::shade);
    // Mark leaves its node inactive, so the padlock is switched on here. As a child of the shade
    // it still appears and vanishes with lockObj, and the item has just one node to switch.
    Mark("Icon", *item.lockObj, "icon_lock", {0.5f, 0.5f}, {0, 10}, {70, 70}, Color::white).SetActive(true);
    item.maxObj = &Mark("Max", entry, "menu_button", {0.5f, 1.0f}, {0, -14}, {110, 36}, colors::red);
    Label(*item.maxObj, "MAX", 24).bold = true;
    return entry;
}

GameObject& DroneEntry() {
    GameObject& entry = Root("DroneInventoryItem", {190, 190});
    Paint(entry, colors::row, "menu_button");
    entry.AddComponent<Button>();
    auto& item = entry.AddComponent<DroneInventoryItem>();
    entry.AddComponent<ButtonCall<DroneInventoryItem, &DroneInventoryItem::Select>>();
    // Each entry creates a material of its own, so changing the effect on one leaves the others as
    // they are. It is only stored in the item here; the icon is built without it.
    item.material = Material::Create("Sprite/Grey");
    item.material->SetFloat("_EffectAmount", 1.0f);
    GameObject& icon = Place("Icon", entry, {0.5f, 0.5f}, {0, 14}, {130, 130});
    item.icon = &Paint(icon, Color::white, "icon_drone_craze");
    item.icon->raycastTarget = false;
    GameObject& level = Place("Level", entry, {0.5f, 0.0f}, {0, 26}, {180, 46});
    item.levelText = &Label(level, "Lv.1", 32);
    item.levelText->bold = true;
    item.selectedObj = &Mark("Selected", entry, "menu_tick", {1.0f, 1.0f}, {-26, -26}, {60, 60}, Color::white);
    item.lockObj = &Mark("Lock", entry, "icon_lock", {0.5f, 0.5f}, {0, 10}, {80, 80}, Color::white);
    return entry;
}

GameObject& TeamEntry() {
    GameObject& entry = Root("HeroTeamItem", {190, 190});
    Paint(entry, colors::row, "menu_button");
    entry.AddComponent<Button>();
    auto& item = entry.AddComponent<HeroTeamItem>();
    entry.AddComponent<ButtonCall<HeroTeamItem, &HeroTeamItem::Select>>();
    GameObject& icon = Place("Icon", entry, {0.5f, 0.5f}, {0, 12}, {150, 150});
    // This sprite and the level below are starting values; the item keeps pointers to both parts
    // so that they can be replaced.
    item.image = &Paint(icon, Color::white, "icon_hero_andor");
    item.image->raycastTarget = false;
    GameObject& level = Place("Level", entry, {0.5f, 0.0f}, {0, 26}, {180, 46});
    item.levelText = &Label(level, "Lv.1", 32);
    item.levelText->bold = true;
    item.selectedObj = &Mark("InTeam", entry, "menu_tick", {1.0f, 1.0f}, {-26, -26}, {60, 60}, Color::white);
    return entry;
}

GameObject& VehicleCard() {
    GameObject& card = Root("VehicleItem", {1000, 300});
    // Unlike the entries above, the card has no button on its root. Its background lets the
    // pointer through, and the two buttons inside do the work.
    Paint(card, colors::row, "menu_button").raycastTarget = false;
    auto& item = card.AddComponent<VehicleItem>();
    GameObject& picture = Place("Preview", card, {0.0f, 0.5f}, {160, 0}, {240, 180});
    item.preview = &Paint(picture, Color::white, "image_vehicle_machineGun");
    item.preview->raycastTarget = false;
    GameObject& level = Place("Level", card, {0.0f, 1.0f}, {450, -50}, {300, 60});
    item.levelText = &Label(level, "Lvl. 1/30", 40, TextAnchor::MiddleLeft, colors::gold);
    item.levelText->bold = true;
    GameObject& describe = Place("Describe", card, {0.0f, 0.5f}, {490, -30}, {380, 160});
    item.describeText = &Label(describe, "", 30, TextAnchor::UpperLeft);
    Button& upgrade = MakeButton("ButtonUpgrade", card, {1.0f, 0.5f}, {-130, 60}, {220, 110}, "", colors::green, 34);
    // The caption made by MakeButton is switched off because the price text, stretched over the
    // same button, takes its place.
    upgrade.gameObject().transform().Find("Label")->gameObject().SetActive(false);
    GameObject& price = Stretch("Price", upgrade.gameObject(), 8, 6, 8, 6);
    item.priceUpgradeText = &Label(price, "", 34);
    item.priceUpgradeText->bold = true;
    // ParentCall and not ButtonCall, since the VehicleItem sits on the card while the button is a
    // child of it.
    upgrade.gameObject().AddComponent<ParentCall<VehicleItem, &VehicleItem::Upgrade>>();
    item.buttonUpgrade = &upgrade.gameObject();
    Button& max = KeyedButton("ButtonUpgradeMax", card, {1.0f, 0.5f}, {-130, -65}, {220, 100}, "menu_vehicle_max",
                              colors::orange, 30);
    max.gameObject().AddComponent<ParentCall<VehicleItem, &VehicleItem::UpgradeMax>>();
    item.buttonUpgradeMax = &max.gameObject();
    // Covers -60 to 60 around the card's middle and so overlaps both buttons, at 5 to 115 and -115
    // to -15. It is a replacement for them, to be shown when they are hidden.
    item.maxObj = &Mark("MaxLevel", card, "menu_button", {1.0f, 0.5f}, {-130, 0}, {220, 120}, colors::panelDark);
    KeyedCaption(*item.maxObj, "menu_level_max", 40, TextAnchor::MiddleCenter, colors::gold).bold = true;
    return card;
}

// Each file is optional: one that cannot be read is skipped, the other is still loaded, and the
// templates are registered in either case.
void LoadFiles() {
    if (std::optional<std::string> text = Resources::ReadContentFile("menu/upgrade_sprites.json")) {
        Sprites::LoadLibrary(*text, "menu/upgrade_sprites.json");
    }
    const std::string file = "menu/upgrade_animation.json";
    if (std::optional<std::string> text = Resources::ReadContentFile(file)) {
        AnimationAssets::AddControllers(ParseAnimatorControllers(*text, file));
    }
}

}  // namespace

void RegisterUpgradeMenuAssets() {
    // The sprite and animation registries keep their names for the whole run.
    static bool files = false;
    // The flag is set before the loading, so later calls do not try again even when the first one
    // found no file.
    if (!files) {
        files = true;
        LoadFiles();
    }
    // Tested by name on each call and apart from the flag above, so a repeated call adds the
    // templates that are missing and leaves those already present untouched.
    auto add = [](const std::string& name, TemplateBuilder builder) {
        if (!Templates::Contains(name)) Templates::Register(name, std::move(builder));
    };
    // The return type has to be spelled out: without it the lambda would return a GameObject by
    // value instead of a reference to the one just built.
    add("EquipmentInventoryItem", []() -> GameObject& { return PieceEntry(); });
    add("EquipmentMergeItem", []() -> GameObject& { return MergeEntry(); });
    add("DroneInventoryItem", []() -> GameObject& { return DroneEntry(); });
    add("HeroTeamItem", []() -> GameObject& { return TeamEntry(); });
    add("VehicleItem", []() -> GameObject& { return VehicleCard(); });
}

}  // namespace content::menu
