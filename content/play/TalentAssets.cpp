/*
 * Loads the talent sprites and animator controllers and registers three templates: a summary cell,
 * a detail cell and an animated star. RegisterTalentAssets is the entry point; it loads the
 * libraries once and adds whichever templates are absent. Each builder makes an object without a
 * parent, and the cell builders wire their components to the children they create. Both cells get
 * their stars from StarRow, which asks the registry for the star template, so that name has to be
 * registered before a cell is built.
 */
#include "content/play/TalentAssets.h"

#include <optional>
#include <string>

#include "battle/boards/TalentDetailItem.h"
#include "battle/boards/TalentStar.h"
#include "battle/boards/TalentSummaryElement.h"
#include "content/play/TalentWidgets.h"
#include "content/scenes/SceneKit.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/render/Sprites.h"

using namespace engine;

namespace content::play {
namespace {

// Makes a UI object with no parent, to serve as a template's root. The size is set here because
// there is no parent to take one from.
GameObject& Root(const char* name, Vector2 size) {
    GameObject& o = GameObject::Create(name, {.layer = kit::kUiLayer, .rect = true});
    kit::RectOf(o).sizeDelta = size;
    return o;
}

GameObject& SummaryCell() {
    GameObject& cell = Root(kTalentSummaryCell, {180, 230});
    GameObject& frame = kit::Box("Frame", cell, {0.5f, 1.0f}, {0, 0}, {180, 180});
    kit::Paint(frame, kit::kBoard, "talent_wheel_slot");
    GameObject& icon = kit::Box("Icon", frame, {0.5f, 0.5f}, {0, 0}, {150, 150});
    ui::Image& picture = kit::Paint(icon, Color::white);
    picture.raycastTarget = false;
    GameObject& stars = kit::Box("Stars", cell, {0.5f, 0.0f}, {0, 0}, {180, 44});
    // The box needs its size before StarRow runs, because the star spacing is worked out from its
    // width: 180 over six stars gives 30 each.
    TalentStar& row = StarRow(stars, 28.0f);
    auto& element = cell.AddComponent<TalentSummaryElement>({.icon = &picture, .star = &row});
    Button& tap = frame.AddComponent<Button>();
    tap.onClick.AddListener(element, [&element] { element.OnClickShowInfo(); });
    return cell;
}

GameObject& DetailCell() {
    GameObject& cell = Root(kTalentDetailCell, {940, 230});
    kit::Paint(cell, Color::white, "talent_slot").raycastTarget = false;
    GameObject& preview = kit::Box("Preview", cell, {0.0f, 0.5f}, {20, 0}, {180, 180});
    GameObject& icon = kit::Box("Icon", preview, {0.5f, 1.0f}, {0, 0}, {140, 140});
    ui::Image& picture = kit::Paint(icon, Color::white);
    picture.raycastTarget = false;
    GameObject& stars = kit::Box("Stars", preview, {0.5f, 0.0f}, {0, 0}, {180, 40});
    // The same component as in the summary cell, but placed on the preview and with no button
    // wired to it.
    auto& element = preview.AddComponent<TalentSummaryElement>({.icon = &picture, .star = &StarRow(stars, 26.0f)});
    GameObject& name = kit::Box("Name", cell, {0.0f, 1.0f}, {230, -20}, {680, 64});
    Text& nameText = name.AddComponent<Text>({.fontSize = 44, .color = kit::kGold, .alignment = TextAnchor::MiddleLeft});
    nameText.bold = true;
    GameObject& describe = kit::Box("Describe", cell, {0.0f, 0.0f}, {230, 16}, {680, 130});
    Text& describeText = describe.AddComponent<Text>({.fontSize = 34, .alignment = TextAnchor::UpperLeft});
    cell.AddComponent<TalentDetailItem>({.preview = &element, .nameText = &nameText, .describeText = &describeText});
    return cell;
}

GameObject& StarPoc() {
    GameObject& poc = Root(kTalentStarPoc, {96, 96});
    kit::Paint(poc, Color::white, "talent_star_poc").raycastTarget = false;
    // Real time: the star is earned on a board over a paused game.
    poc.AddComponent<Animator>({.controller = "TalentStarPoc", .updateMode = AnimatorUpdateMode::UnscaledTime});
    return poc;
}

void LoadLibraries() {
    const std::string sprites = "play/talent_sprites.json";
    if (std::optional<std::string> text = Resources::ReadContentFile(sprites)) Sprites::LoadLibrary(*text, sprites);
    // The price tags show the gem of the menu's currency icons.
    if (!Sprites::Find("gem_icon")) {
        // Read only if the gem picture is still absent, so a menu library that was loaded earlier
        // is not loaded twice.
        const std::string menu = "menu/sprites.json";
        if (std::optional<std::string> text = Resources::ReadContentFile(menu)) Sprites::LoadLibrary(*text, menu);
    }
    const std::string animations = "play/talent_animation.json";
    if (std::optional<std::string> text = Resources::ReadContentFile(animations)) {
        AnimationAssets::AddControllers(ParseAnimatorControllers(*text, animations));
    }
}

}  // namespace

void RegisterTalentAssets() {
    kit::RegisterAssets();
    static bool libraries = false;
    if (!libraries) {
        libraries = true;
        LoadLibraries();
    }
    // Kept outside the guard above: the static flag outlives a clearing of the templates, so each
    // name is checked on every call. A name already present keeps its builder.
    auto add = [](const char* name, TemplateBuilder builder) {
        if (!Templates::Contains(name)) Templates::Register(name, std::move(builder));
    };
    add(kTalentStarPoc, [] () -> GameObject& { return StarPoc(); });
    add(kTalentSummaryCell, [] () -> GameObject& { return SummaryCell(); });
    add(kTalentDetailCell, [] () -> GameObject& { return DetailCell(); });
}

}  // namespace content::play
