/*
 * Builds the shared pieces of the stage boards on top of the menu's widget helpers. BoardFrame
 * makes a hidden board and hands back both it and its panel, which the caller then fills with
 * Title and ExpBar. ExpBar stores pointers to the texts and the bar it makes in the caller's
 * StageExpBar. Press works on a finished board, finding a button by its path and clicking it.
 */
#include "content/play/StageWidgets.h"

#include <optional>

#include "battle/boards/StageExpBar.h"
#include "content/menu/MenuLayout.h"
#include "content/menu/MenuWidgets.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/Resources.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"

using namespace engine;
using namespace content::menu;

namespace content::play {

// The board starts inactive, so it can be filled before it is shown. The panel comes back through
// the reference parameter because the return value is the board.
GameObject& BoardFrame(GameObject& boards, const char* name, Vector2 panelSize, GameObject*& panel) {
    GameObject& board = Stretch(name, boards, 0, 0, 0, 0, false);
    Paint(board, colors::shade, "square");
    GameObject& p = Place("Panel", board, {0.5f, 0.5f}, {0, 0}, panelSize);
    Paint(p, colors::panel, "panel");
    panel = &p;
    return board;
}

void Title(GameObject& panel, const char* key, float fromTop) {
    GameObject& title = Place("Title", panel, {0.5f, 1.0f}, {0, -fromTop}, {860, 120});
    KeyedCaption(title, key, 72, TextAnchor::MiddleCenter, colors::gold).bold = true;
}

void ExpBar(GameObject& panel, StageExpBar& bar, float fromTop) {
    GameObject& row = Place("Exp", panel, {0.5f, 1.0f}, {0, -fromTop}, {860, 130});
    GameObject& level = Place("Level", row, {0.0f, 0.5f}, {80, 0}, {160, 80});
    bar.levelText = &Label(level, "Lv. 1", 42);
    bar.levelText->bold = true;
    GameObject& back = Place("Bar", row, {0.5f, 0.5f}, {60, 10}, {560, 50});
    Paint(back, colors::panelDark, "menu_button").raycastTarget = false;
    GameObject& fill = Stretch("Fill", back, 6, 6, 6, 6);
    ui::Image& image = Paint(fill, colors::blue, "exp_bar");
    image.raycastTarget = false;
    // A horizontal fill draws only a share of the picture, so progress shows without resizing the
    // object; 0 leaves the bar empty.
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Horizontal;
    image.SetFillAmount(0.0f);
    bar.expBar = &image;
    GameObject& plus = Place("ExpPlus", row, {0.5f, 0.0f}, {60, 10}, {560, 40});
    bar.expPlusText = &Label(plus, "+0 EXP", 32, TextAnchor::MiddleCenter, colors::green);
}

void RegisterStageAssets() {
    RegisterMenuAssets();
    static bool done = false;
    if (done) return;
    // Set before the files are read, so a file that cannot be read is skipped and not tried again
    // on later calls.
    done = true;
    const char* sprites = "play/stage_sprites.json";
    if (std::optional<std::string> text = Resources::ReadContentFile(sprites)) Sprites::LoadLibrary(*text, sprites);
    const char* animation = "play/stage_animation.json";
    if (std::optional<std::string> text = Resources::ReadContentFile(animation)) {
        AnimationAssets::AddSkeletons(ParseSkeletonData(*text, animation));
    }
}

bool Press(GameObject& board, const std::string& path) {
    Transform* found = board.transform().Find(path);
    Button* button = found ? found->gameObject().GetComponent<Button>() : nullptr;
    // Click is called directly, so the conditions a real tap would have to meet are tested here
    // first.
    if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable()) return false;
    button->Click();
    return true;
}

}  // namespace content::play
