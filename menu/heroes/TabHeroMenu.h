#pragma once
// The page bar inside the hero tab (heroes, equipment, drones); unlike the tab bar it calls no
// page hooks.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}
class HeroMenuButtonTab;

class TabHeroMenu : public engine::Behaviour {
public:
    static inline engine::Ref<TabHeroMenu> Instance;

    std::vector<engine::Ref<engine::GameObject>> tabs;
    std::vector<engine::Ref<HeroMenuButtonTab>> buttons;
    engine::Ref<engine::GameObject> tabSelected;

    // An index outside the bar changes nothing.
    void SelectTab(int index);
    engine::GameObject* GetTab(int index) const;

    void Awake() override;
    void Start() override { SelectTab(0); }
    void OnDestroy() override;
};
