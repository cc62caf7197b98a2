/*
 * Draws one row of the tree from two stored numbers: the general level and the count of nodes
 * bought at that level. Setup compares the row's own level with the general one to get the grey,
 * the bar and each node's state, at Start and again on each NodeGeneralUpgrade event.
 * EnoughPriceToUpgradeItem separately answers whether the player can pay.
 */
#include "menu/upgrades/GeneralUpgradeElement.h"

#include <algorithm>

#include "core/events/EventDispatcher.h"
#include "core/state/GameDatas.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Slider.h"
#include "menu/shell/WidgetHelpers.h"
#include "menu/upgrades/ItemGeneralUpgradeElement.h"

namespace {

// Inactive nodes are included. The order found here becomes the node index that Setup compares
// with the number bought.
std::vector<engine::Ref<ItemGeneralUpgradeElement>> NodesOf(const engine::GameObject& row) {
    std::vector<engine::Ref<ItemGeneralUpgradeElement>> nodes;
    for (ItemGeneralUpgradeElement* node : row.GetComponentsInChildren<ItemGeneralUpgradeElement>(true)) {
        nodes.emplace_back(node);
    }
    return nodes;
}

}  // namespace

void GeneralUpgradeElement::Awake() { items = NodesOf(gameObject()); }

void GeneralUpgradeElement::Start() {
    Setup();
    EventDispatcher::AddEvent(EventID::NodeGeneralUpgrade, *this, [this](const std::any&) { Setup(); });
}

// The sibling at index 1 is level 0 and the one at index 5 is level 4, so reordering the rows
// changes their levels.
int GeneralUpgradeElement::level() const { return transform().GetSiblingIndex() - 1; }

void GeneralUpgradeElement::Setup() {
    const int row = level();
    const int general = GameDatas::GetLevelGeneralUpgrade();
    menuui::SetText(levelText, std::to_string(row));
    menuui::SetGrey(levelBg, row > general ? 1.0f : 0.0f);
    // A row below the general level counts as full. Rows above it read the stored count too, but
    // the bar and the states below ignore it.
    const int bought = row < general ? ItemGeneralUpgradeElement::nodeCountPerLevel : GameDatas::GetNodeGeneralUpgrade();
    if (engine::Slider* bar = progress.Get()) {
        // Three nodes have two gaps, so the count is halved: 1 bought gives 0.5, 2 give 1, and a
        // full row's 1.5 is clamped to 1.
        bar->SetValueWithoutNotify(row > general ? 0.0f : std::clamp(static_cast<float>(bought) / 2.0f, 0.0f, 1.0f));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        ItemGeneralUpgradeElement* node = items[i].Get();
        if (!node) continue;
        const int index = static_cast<int>(i);
        int s = upgradestate::locked;
        if (row <= general) {
            // At general level 4 with one node bought, row 4 shows bought, next, locked; row 3 is
            // all bought and row 5 all locked.
            s = index < bought ? upgradestate::bought : (index == bought ? upgradestate::next : upgradestate::locked);
        }
        node->Setup(row, s);
    }
}

bool GeneralUpgradeElement::EnoughPriceToUpgradeItem(int node) {
    // Collected afresh, so the answer does not depend on Awake having run.
    items = NodesOf(gameObject());
    if (node < 0 || node >= static_cast<int>(items.size())) return false;
    const ItemGeneralUpgradeElement* item = items[static_cast<std::size_t>(node)].Get();
    if (!item || !item->database) return false;
    const GeneralUpgradeDatabase& table = *item->database;
    const int row = level();
    // The first currency with a price above zero decides alone: with gold 0 and gem 5, only gems
    // are tested. A level with no price at all gives false.
    if (const int gold = table.GetPriceGold(row); gold > 0) return GameDatas::Gold() >= gold;
    if (const int gem = table.GetPriceGem(row); gem > 0) return GameDatas::Gem() >= gem;
    if (const int coins = table.GetPriceAncientCoin(row); coins > 0) return GameDatas::AncientCoin() >= coins;
    return false;
}
