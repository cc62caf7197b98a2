/*
 * Ties a general node to the shared upgrade popup: Setup remembers the node and shows its table,
 * level and state, and Upgrade pays and lets the node level up in Pay's callback.
 */
#include "menu/upgrades/GeneralUpgradePopup.h"

#include "engine/object/GameObject.h"
#include "menu/upgrades/ItemGeneralUpgradeElement.h"

void GeneralUpgradePopup::Setup(ItemGeneralUpgradeElement& node) {
    if (!node.database) return;
    item = &node;
    Show(*node.database, node.level, node.GetState(), node.transform().position(), 0.0f);
}

void GeneralUpgradePopup::Upgrade() {
    ItemGeneralUpgradeElement* node = item.Get();
    if (!canUpgrade || !node || !node->database) return;
    // The callback gets its own reference, so it levels this node even if item has changed since,
    // and does nothing if the node is gone.
    engine::Ref<ItemGeneralUpgradeElement> bought = node;
    Pay(*node->database, node->level, [bought] {
        if (ItemGeneralUpgradeElement* n = bought.Get()) n->LevelUp();
    });
}
