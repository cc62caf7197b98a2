#include "menu/heroes/HeroMenuButtonTab.h"

#include "engine/ui/SpriteIndexImage.h"

void HeroMenuButtonTab::Activate(bool value) {
    if (engine::SpriteIndexImage* image = imageUI.Get()) image->SetIndex(value ? 1 : 0);
}
