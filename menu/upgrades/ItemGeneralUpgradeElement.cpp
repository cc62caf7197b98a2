/*
 * Keeps one node's level and state as its row sets them, reports the node to its board on Select,
 * and records a purchase in LevelUp, both in the node's table and in the tree's shared counters.
 */
#include "menu/upgrades/ItemGeneralUpgradeElement.h"

#include "core/audio/AudioManager.h"
#include "core/state/GameDatas.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "engine/object/GameObject.h"
#include "menu/upgrades/TabGeneralUpgrade.h"

void ItemGeneralUpgradeElement::Awake() { board = gameObject().GetComponentInParent<TabGeneralUpgrade>(true); }

void ItemGeneralUpgradeElement::Setup(int rowLevel, int nodeState) {
    state = nodeState;
    level = rowLevel;
    if (!database) return;
    look.Show(*database, level, state);
}

// Neither charges the player nor checks the state; the caller must have done both.
void ItemGeneralUpgradeElement::LevelUp() {
    if (!database) return;
    database->SetLevel(level);
    int nodes = GameDatas::GetNodeGeneralUpgrade() + 1;
    // The third node closes the row: the level rises first, so the rows refresh on the new level.
    if (nodes >= nodeCountPerLevel) {
        // With 2 nodes bought at level 4, this purchase makes 3, so the level becomes 5 and the
        // count 0.
        GameDatas::SetLevelGeneralUpgrade(GameDatas::GetLevelGeneralUpgrade() + 1);
        nodes = 0;
    }
    GameDatas::SetNodeGeneralUpgrade(nodes);
    AudioManager::PlaySoundStatic("upgrade_level_hero");
}

void ItemGeneralUpgradeElement::Select() {
    if (!database) return;
    if (TabGeneralUpgrade* tab = board.Get()) tab->OnSelectItem(*this);
}
