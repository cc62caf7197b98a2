#pragma once
// The menu's tab bar: its pages and their buttons, one page on screen at a time.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}
class MenuUIItem;

class Menu : public engine::Behaviour {
public:
    static inline engine::Ref<Menu> Instance;

    // In bar order; each page carries one IMenuItem.
    std::vector<engine::Ref<engine::GameObject>> tabs;
    // Same length and order as tabs.
    std::vector<engine::Ref<MenuUIItem>> menuUIs;
    engine::Ref<engine::GameObject> tabSelected;

    // A page the bar does not have shows the coming-soon notice and leaves the shown page as it is.
    void SelectTab(int tabIndex);
    // Null for an index outside the bar.
    engine::GameObject* GetTab(int tabIndex) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
