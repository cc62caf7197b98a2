/*
 * Registers the stage assets first, then builds the tutorial's one bubble under the popup host it
 * is handed.
 */
#include "content/play/TutorialPopups.h"

#include "content/menu/MenuWidgets.h"
#include "content/play/StageWidgets.h"

using namespace engine;
using namespace content::menu;

namespace content::play {

void BuildTutorialPopups(GameObject& popups) {
    RegisterStageAssets();
    DescriptionBubble(popups, "DescriptionExp", {760, 260}, "stage_tap_to_continue");
}

}  // namespace content::play
