/*
 * Opens the popup from a special node's current state and remembers that node, so Upgrade can
 * charge its price and then level it.
 */
#include "menu/upgrades/SpecialUpgradePopup.h"

#include "engine/object/GameObject.h"
#include "menu/upgrades/SpecialUpgradeElement.h"

void SpecialUpgradePopup::Setup(SpecialUpgradeElement& node) {
    if (!node.database) return;
    item = &node;
    Show(*node.database, node.level(), node.GetState(), node.transform().position(), -1.0f);
}

void SpecialUpgradePopup::Upgrade() {
    SpecialUpgradeElement* node = item.Get();
    if (!canUpgrade || !node || !node->database) return;
    // Held as a Ref and looked up again in the callback, in case the node is gone by then.
    engine::Ref<SpecialUpgradeElement> bought = node;
    Pay(*node->database, node->level(), [bought] {
        if (SpecialUpgradeElement* n = bought.Get()) n->LevelUp();
    });
}
