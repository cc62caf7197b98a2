#include "menu/shell/Menu.h"

#include "core/ui/GameNotice.h"
#include "engine/object/GameObject.h"
#include "menu/shell/IMenuItem.h"
#include "menu/shell/MenuUIItem.h"

namespace {

IMenuItem* PageOf(engine::GameObject* tab) { return tab ? tab->GetComponent<IMenuItem>() : nullptr; }

}  // namespace

void Menu::Awake() { Instance = this; }

void Menu::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void Menu::Start() { SelectTab(1); }

engine::GameObject* Menu::GetTab(int tabIndex) const {
    if (tabIndex < 0 || tabIndex >= static_cast<int>(tabs.size())) return nullptr;
    return tabs[static_cast<std::size_t>(tabIndex)].Get();
}

void Menu::SelectTab(int tabIndex) {
    // A negative index is as unknown as one past the end: both are pages the bar does not have.
    if (tabIndex < 0 || tabIndex >= static_cast<int>(tabs.size())) {
        GameNotice::PushNoticeCommingSoon();
        return;
    }
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        const bool chosen = i == tabIndex;
        engine::GameObject* tab = tabs[static_cast<std::size_t>(i)].Get();
        if (tab) tab->SetActive(chosen);
        if (i < static_cast<int>(menuUIs.size())) {
            if (MenuUIItem* button = menuUIs[static_cast<std::size_t>(i)].Get()) button->Activate(chosen);
        }
        if (!chosen) continue;
        // The new page begins before the old one closes, even when they are the same page.
        if (IMenuItem* page = PageOf(tab)) page->OnBegin();
        if (IMenuItem* previous = PageOf(tabSelected.Get())) previous->OnClose();
        tabSelected = tab;
    }
}
