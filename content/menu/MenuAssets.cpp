/*
 * Fills the sprite library, the animation registry and the template registry with what the menu
 * copies while it runs. RegisterMenuAssets drives it: sprites come first, then animations, then
 * the builders for a hero list entry, a zone barrier and one figure per hero. Each builder
 * assembles a new object tree from the MenuWidgets helpers, and the entry and the barrier also
 * give their component pointers to children of that same tree. What is already registered is
 * checked before anything is added, so the three registries can be in different states when a call
 * begins.
 */
#include <string>
#include <utility>

#include "content/menu/MenuBindings.h"
#include "content/rewards/GiftCells.h"
#include "content/menu/MenuLayout.h"
#include "content/menu/MenuWidgets.h"
#include "core/tables/TableAssets.h"
#include "core/rewards/ZoneReward.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/Sprites.h"
#include "menu/heroes/HeroInventoryItem.h"
#include "menu/heroes/HeroPreview.h"
#include "menu/map/ZoneBarrier.h"

using namespace engine;

namespace content::menu {
namespace {

// The heroes whose menu figure the hero tables name ("HeroPreview_" + name) and the sprite
// standing in for each.
constexpr std::pair<const char*, const char*> kFigures[] = {
    {"Andor", "figure_andor"},   {"VoBeo", "figure_vobeo"},   {"Raphen", "figure_raphen"},
    {"Fiden", "figure_fiden"},   {"Grove", "figure_grove"},   {"Farious", "figure_farious"},
    {"Hadad", "figure_hadad"},   {"Kanika", "figure_kanika"}, {"Sawber", "figure_sawber"},
    {"Woodie", "figure_woodie"}, {"CowBoy", "figure_cowboy"},
};

// Templates begin here because Node, Place and Stretch need a parent, and a template's top object
// has none.
GameObject& Root(const std::string& name, Vector2 size) {
    GameObject& o = GameObject::Create(name, {.layer = kUiLayer, .rect = true});
    RectOf(o).SetSizeDelta(size);
    return o;
}

// The selecting frame, the tick and the lock are created inactive, so a new entry shows its
// background, icon and level text until something switches the others on.
GameObject& HeroEntry() {
    GameObject& entry = Root("HeroInventoryItem", {190, 190});
    Paint(entry, colors::row, "menu_button");
    entry.AddComponent<Button>();
    auto& item = entry.AddComponent<HeroInventoryItem>();
    // ButtonCall looks for the Button on its own object when it wakes and gives up silently if
    // there is none, so the Button has to be on the entry by then.
    entry.AddComponent<ButtonCall<HeroInventoryItem, &HeroInventoryItem::Select>>();
    // Still to come: a dark, flat look.
    item.material = Material::Create("Sprite/Grey");
    item.material->SetFloat("_EffectAmount", 1.0f);

    // Negative insets push the frame past the entry: 8 units on each side turn 190 by 190 into 206
    // by 206, so the border shows around the background.
    GameObject& selecting = Stretch("Selecting", entry, -8, -8, -8, -8, false);
    Paint(selecting, colors::gold, "menu_frame").raycastTarget = false;
    item.selectingObj = &selecting;
    GameObject& icon = Place("Icon", entry, {0.5f, 0.5f}, {0, 12}, {160, 160});
    item.icon = &Paint(icon, Color::white, "icon_hero_andor");
    item.icon->raycastTarget = false;
    // The centre is 26 above the bottom edge and the height is 46, so the text spans from 3 to 49
    // units above that edge.
    GameObject& level = Place("Level", entry, {0.5f, 0.0f}, {0, 26}, {180, 46});
    item.levelText = &Label(level, "Lv.1", 32);
    item.levelText->bold = true;
    GameObject& selected = Place("Selected", entry, {1.0f, 1.0f}, {-26, -26}, {60, 60}, false);
    Paint(selected, Color::white, "menu_tick").raycastTarget = false;
    item.selectedObj = &selected;
    GameObject& lock = Place("Lock", entry, {0.5f, 0.5f}, {0, 10}, {80, 80}, false);
    Paint(lock, Color::white, "icon_lock").raycastTarget = false;
    item.lockObj = &lock;
    return entry;
}

// The figures share one structure and differ by sprite alone. The object is named "HeroPreview"
// for each hero; the hero's name appears only in the template's name.
GameObject& HeroFigure(const char* sprite) {
    GameObject& figure = Root("HeroPreview", {220, 380});
    Paint(figure, Color::white, sprite).raycastTarget = false;
    figure.AddComponent<Animator>({.controller = "HeroPreview"});
    auto& preview = figure.AddComponent<HeroPreview>();
    preview.clipAction = "action";
    preview.clipIdle = "idle";
    return figure;
}

GameObject& Barrier() {
    GameObject& barrier = Root("ZoneBarrier", {1000, 120});
    Paint(barrier, colors::panelDark, "menu_button");
    barrier.AddComponent<Button>();
    auto& zone = barrier.AddComponent<ZoneBarrier>();
    barrier.AddComponent<ButtonCall<ZoneBarrier, &ZoneBarrier::Claim>>();
    zone.reward = TableAssets::Load<ZoneReward>("rewards/ZoneReward");
    // The insets leave a strip 1000 - 32 = 968 wide and 120 - 96 = 24 high across the middle of
    // the barrier.
    GameObject& fence = Stretch("Fence", barrier, 16, 48, 16, 48);
    Paint(fence, colors::orange, "square").raycastTarget = false;
    GameObject& text = Place("StarRequire", barrier, {0.5f, 0.5f}, {0, 0}, {700, 90});
    Paint(text, colors::panelDark, "menu_button").raycastTarget = false;
    zone.starRequireText = &Caption(text, "", 40);
    GameObject& claimable = Place("Claimable", barrier, {0.5f, 0.5f}, {0, 0}, {520, 100}, false);
    Paint(claimable, colors::green, "menu_button").raycastTarget = false;
    KeyedCaption(claimable, "menu_claim_zone", 42).bold = true;
    zone.claimableObj = &claimable;
    return barrier;
}

void LoadAnimations() {
    const std::string file = "menu/animation.json";
    std::optional<std::string> text = Resources::ReadContentFile(file);
    // With no file there is nothing to parse and both registrations are skipped. The caller has
    // already set its flag, so the read is not tried again in this run.
    if (!text) return;
    AnimationAssets::AddControllers(ParseAnimatorControllers(*text, file));
    AnimationAssets::AddSkeletons(ParseSkeletonData(*text, file));
}

}  // namespace

void RegisterMenuAssets() {
    // One sprite stands for the whole library: if "menu_button" is known, the file is not read. If
    // the file could not be read, the sprite stays unknown and the next call tries again.
    if (!Sprites::Find("menu_button")) {
        if (std::optional<std::string> text = Resources::ReadContentFile("menu/sprites.json")) {
            Sprites::LoadLibrary(*text, "menu/sprites.json");
        }
    }
    // The animation registry keeps its names for the whole run.
    static bool animations = false;
    if (!animations) {
        animations = true;
        LoadAnimations();
    }
    // The reward rows and the equipment chest show gift cells.
    if (!Templates::Contains("GiftCell_Equipment")) RegisterGiftCells();
    // Names are checked one by one, so a registry that already holds some of these templates still
    // gets the rest.
    auto add = [](const std::string& name, TemplateBuilder builder) {
        if (!Templates::Contains(name)) Templates::Register(name, std::move(builder));
    };
    add("HeroInventoryItem", [] () -> GameObject& { return HeroEntry(); });
    add("ZoneBarrier", [] () -> GameObject& { return Barrier(); });
    for (const auto& [hero, sprite] : kFigures) {
        // The lambda keeps its own copy of the pointer and may run long after this loop. That
        // works because the sprite names are string literals, which last as long as the program.
        const char* s = sprite;
        // The entry {"Andor", "figure_andor"} becomes the template "HeroPreview_Andor", whose
        // builder paints "figure_andor".
        add(std::string("HeroPreview_") + hero, [s] () -> GameObject& { return HeroFigure(s); });
    }
}

}  // namespace content::menu
