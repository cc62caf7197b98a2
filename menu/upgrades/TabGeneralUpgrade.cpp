/*
 * Ties the upgrade tree to the saved levels. Awake counts the rows, which Start needs because both
 * progress bars divide by that count; afterwards each bar follows its own level event. Nodes hand
 * their taps to OnSelectItem, whose overload picks the general or the special popup.
 */
#include "menu/upgrades/TabGeneralUpgrade.h"

#include <algorithm>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/state/GameDatas.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "menu/upgrades/GeneralUpgradeElement.h"
#include "menu/upgrades/GeneralUpgradePopup.h"
#include "menu/upgrades/SpecialUpgrade.h"
#include "menu/upgrades/SpecialUpgradePopup.h"

namespace {
// The tree has 100 rows; the first shows at the bottom of the view and the last at the top. The
// view scrolls so that the current row sits a little above the bottom.
constexpr float kScrollFirstLevel = 3.0f;
constexpr float kScrollSpan = 94.0f;
}  // namespace

void TabGeneralUpgrade::Awake() {
    maxLevel = static_cast<int>(gameObject().GetComponentsInChildren<GeneralUpgradeElement>(true).size());
    scrollRect = gameObject().GetComponentInChildren<engine::ScrollRect>(true);
}

void TabGeneralUpgrade::Start() {
    GeneralSetup();
    SpecialSetup();
    EventDispatcher::AddEvent(EventID::LevelGeneralUpgrade, *this, [this](const std::any&) { GeneralSetup(); });
    EventDispatcher::AddEvent(EventID::LevelSpecialUpgrade, *this, [this](const std::any&) { SpecialSetup(); });
}

void TabGeneralUpgrade::OnBegin() {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    const float general = static_cast<float>(GameDatas::GetLevelGeneralUpgrade());
    // Level 50 gives (50 - 3) / 94 = 0.5, the middle of the tree. Levels below 3 give a negative
    // position and levels above 97 give more than 1, so both ends rely on the clamp.
    scroll->StopMovement();
    // The view clamps the position to 0..1, so the first and the last rows are reached too.
    scroll->SetNormalizedPosition({0.0f, (general - kScrollFirstLevel) / kScrollSpan});
}

bool TabGeneralUpgrade::NoticeActivate() {
    const int general = GameDatas::GetLevelGeneralUpgrade();
    const std::vector<GeneralUpgradeElement*> rows = gameObject().GetComponentsInChildren<GeneralUpgradeElement>(true);
    // Levels count from 1 and the vector from 0, so level 1 asks rows[0]. A level of 0 or one past
    // the last row has no row to ask and shows no dot.
    if (general < 1 || general > static_cast<int>(rows.size())) return false;
    return rows[static_cast<std::size_t>(general - 1)]->EnoughPriceToUpgradeItem(GameDatas::GetNodeGeneralUpgrade());
}

void TabGeneralUpgrade::OnSelectItem(ItemGeneralUpgradeElement& node) {
    if (GeneralUpgradePopup* popup = upgradePopup.Get()) popup->Setup(node);
}

void TabGeneralUpgrade::OnSelectItem(SpecialUpgradeElement& node) {
    if (SpecialUpgradePopup* popup = specialUpgradePopup.Get()) popup->Setup(node);
}

void TabGeneralUpgrade::GeneralSetup() {
    // Set without notifying, so moving the bar from code doesn't run the slider's change
    // listeners.
    if (engine::Slider* bar = levelProgress.Get()) bar->SetValueWithoutNotify(GetProgress(GameDatas::GetLevelGeneralUpgrade()));
}

void TabGeneralUpgrade::SpecialSetup() {
    if (engine::Slider* bar = specialLevelProgress.Get()) bar->SetValueWithoutNotify(GetProgress(SpecialUpgrade::GetLevelCurrent()));
}

float TabGeneralUpgrade::GetProgress(int currentLevel) const {
    // A single row would make the divisor zero. With 100 rows, level 1 gives 0, level 100 gives 1
    // and level 50 gives 49 / 99, about 0.49; the clamp holds level 0 at the start.
    if (maxLevel < 2) return 0.0f;
    return std::clamp(static_cast<float>(currentLevel - 1) / static_cast<float>(maxLevel - 1), 0.0f, 1.0f);
}
