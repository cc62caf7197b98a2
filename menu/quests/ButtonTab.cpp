/*
 * Swaps the tab button's picture between two sprites; Activate looks the image up itself if Awake
 * has not yet found it.
 */
#include "menu/quests/ButtonTab.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

void ButtonTab::Awake() {
    if (!image) image = gameObject().GetComponent<engine::ui::Image>();
}

void ButtonTab::Activate(bool selected) {
    if (!image) image = gameObject().GetComponent<engine::ui::Image>();
    if (image) image->SetSprite(sprites[selected ? 0 : 1]);
}
