/*
 * Maps the page state to a sprite index; without an image nothing happens.
 */
#include "menu/heroes/HeroMenuButtonTab.h"

#include "core/visual/ImageUI.h"

void HeroMenuButtonTab::Activate(bool value) {
    if (ImageUI* image = imageUI.Get()) image->SetIndex(value ? 1 : 0);
}
