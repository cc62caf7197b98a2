/*
 * Shows one hero's table and reports a click to the owning board through SelectHero. The click
 * leaves the cell's own mark alone; the mark changes only through the overload that takes a flag.
 */
#include "battle/boards/HeroRebornItem.h"

#include "battle/boards/BoardReborn.h"
#include "core/tables/HeroDatabase.h"
#include "engine/ui/Button.h"

void HeroRebornItem::Awake() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        button->onClick.AddListener(*this, [this] { Select(); });
    }
}

void HeroRebornItem::Setup(HeroDatabase& table) {
    database = &table;
    if (engine::ui::Image* image = icon.Get()) {
        image->SetSprite(table.icon);
        // The size comes from the sprite, so it is set after it.
        image->SetNativeSize();
    }
    if (engine::GameObject* lock = lockObj.Get()) lock->SetActive(!table.unlocked());
}

void HeroRebornItem::Select(bool selected) {
    if (engine::GameObject* mark = selectedObj.Get()) mark->SetActive(selected);
}

void HeroRebornItem::Select() {
    if (BoardReborn* owner = board.Get()) owner->SelectHero(*this);
}
