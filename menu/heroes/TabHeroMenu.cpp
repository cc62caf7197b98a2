/*
 * Shows one page at a time and keeps the buttons in step with it by matching index. The object
 * registers itself as Instance on Awake, and Start opens page 0.
 */
#include "menu/heroes/TabHeroMenu.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "menu/heroes/HeroMenuButtonTab.h"

void TabHeroMenu::Awake() { Instance = this; }

void TabHeroMenu::OnDestroy() {
    // Clears Instance only if it still points here, so a newer bar that has taken over stays
    // registered.
    if (Instance.Get() == this) Instance = nullptr;
}

engine::GameObject* TabHeroMenu::GetTab(int index) const {
    if (index < 0 || index >= static_cast<int>(tabs.size())) return nullptr;
    return tabs[static_cast<std::size_t>(index)].Get();
}

void TabHeroMenu::SelectTab(int index) {
    if (index < 0 || index >= static_cast<int>(tabs.size())) {
        engine::LogWarning("TabHeroMenu: no page {}", index);
        return;
    }
    for (int j = 0; j < static_cast<int>(tabs.size()); ++j) {
        if (engine::GameObject* page = tabs[static_cast<std::size_t>(j)].Get()) page->SetActive(j == index);
        // There may be fewer buttons than pages; a page without a button still switches.
        if (j < static_cast<int>(buttons.size())) {
            if (HeroMenuButtonTab* button = buttons[static_cast<std::size_t>(j)].Get()) button->Activate(j == index);
        }
    }
    tabSelected = tabs[static_cast<std::size_t>(index)];
}
