/*
 * Keeps a special node's look in step with the saved progress: Start draws it and then listens to
 * both level events, and each event recomputes the state from the row's level. A tap goes through
 * Select to the tab, whose popup calls LevelUp once payment succeeds. LevelUp doesn't redraw the
 * node, so its new state appears only when one of those events runs Setup again.
 */
#include "menu/upgrades/SpecialUpgradeElement.h"

#include "core/audio/AudioManager.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameDatas.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "engine/object/GameObject.h"
#include "menu/upgrades/GeneralUpgradeElement.h"
#include "menu/upgrades/SpecialUpgrade.h"
#include "menu/upgrades/TabGeneralUpgrade.h"

void SpecialUpgradeElement::Awake() {
    board = gameObject().GetComponentInParent<TabGeneralUpgrade>(true);
    generalUpgrade = gameObject().GetComponentInParent<GeneralUpgradeElement>(true);
}

void SpecialUpgradeElement::Start() {
    Setup();
    for (EventID id : {EventID::LevelGeneralUpgrade, EventID::LevelSpecialUpgrade}) {
        EventDispatcher::AddEvent(id, *this, [this](const std::any&) { Setup(); });
    }
}

int SpecialUpgradeElement::level() const {
    const GeneralUpgradeElement* row = generalUpgrade.Get();
    return row ? row->level() : 0;
}

void SpecialUpgradeElement::Setup() {
    if (!database) {
        gameObject().SetActive(false);
        return;
    }
    const int row = level();
    const int next = SpecialUpgrade::GetLevelCurrent();
    // With the track at 5, row 4 is bought, row 5 is next and row 6 is locked; a general level of
    // 4 then locks row 5 as well.
    int s = row < next ? upgradestate::bought : (row == next ? upgradestate::next : upgradestate::locked);
    // The next special node still waits for the general level to reach its row.
    if (GameDatas::GetLevelGeneralUpgrade() < row) s = upgradestate::locked;
    Setup(s);
}

void SpecialUpgradeElement::Setup(int nodeState) {
    state = nodeState;
    if (database) look.Show(*database, level(), state);
}

void SpecialUpgradeElement::LevelUp() {
    if (!database) return;
    const int row = level();
    database->SetLevel(row);
    GameDatas::SetLevelSpecialUpgrade(SpecialUpgrade::GetNextLevel(row));
    AudioManager::PlaySoundStatic("upgrade_level_hero");
}

void SpecialUpgradeElement::Select() {
    if (!database) return;
    if (TabGeneralUpgrade* tab = board.Get()) tab->OnSelectItem(*this);
}
