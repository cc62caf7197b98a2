#pragma once
// The upgrade tab: a tree of rows, one per general level, each with three general nodes and on
// some rows a special node; two bars for the general and the special progress; the popups of the
// nodes; and the red dot of the next general node the player can afford.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "menu/heroes/INotice.h"
#include "menu/shell/IMenuItem.h"

namespace engine {
class ScrollRect;
class Slider;
}  // namespace engine
class GeneralUpgradeElement;
class GeneralUpgradePopup;
class ItemGeneralUpgradeElement;
class SpecialUpgradeElement;
class SpecialUpgradePopup;

class TabGeneralUpgrade : public engine::Behaviour, public IMenuItem, public INotice {
public:
    engine::Ref<engine::Slider> levelProgress;
    engine::Ref<engine::Slider> specialLevelProgress;
    engine::Ref<GeneralUpgradePopup> upgradePopup;
    engine::Ref<SpecialUpgradePopup> specialUpgradePopup;
    // The rows, inactive ones included, counted when the tab is made.
    int maxLevel = 0;
    engine::Ref<engine::ScrollRect> scrollRect;

    void Awake() override;
    void Start() override;
    // Scrolls to the current general level.
    void OnBegin() override;
    void OnClose() override {}
    bool NoticeActivate() override;

    void OnSelectItem(ItemGeneralUpgradeElement& node);
    void OnSelectItem(SpecialUpgradeElement& node);
    void GeneralSetup();
    void SpecialSetup();
    // How far along the tree a level is, 0 at the first row and 1 at the last.
    float GetProgress(int currentLevel) const;
};
