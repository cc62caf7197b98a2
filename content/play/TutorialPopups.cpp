#include "content/play/TutorialPopups.h"

#include "content/menu/MenuWidgets.h"
#include "content/play/StageWidgets.h"
#include "core/ui/Description.h"

using namespace engine;
using namespace content::menu;

namespace content::play {

void BuildTutorialPopups(GameObject& popups) {
    RegisterStageAssets();
    GameObject& popup = Stretch("DescriptionExp", popups, 0, 0, 0, 0, false);
    auto& description = popup.AddComponent<Description>();
    GameObject& bubble = Place("Bubble", popup, {0.5f, 0.5f}, {0, 0}, {760, 260});
    Paint(bubble, colors::panelDark, "panel");
    description.board = &bubble.transform();
    description.describeText = &Caption(bubble, "", 38);
    GameObject& hint = Place("Hint", bubble, {0.5f, 0.0f}, {0, -30}, {600, 44}, false);
    KeyedCaption(hint, "stage_tap_to_continue", 28, TextAnchor::MiddleCenter, colors::grey);
    description.textNotice = &hint;
}

}  // namespace content::play
