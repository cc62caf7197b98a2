/*
 * Shows an upgrade's details and takes its payment for both popup kinds. Show and Pay build their
 * prices through the same PricesOf, so the label and the charge come from the same table and
 * level. Show also sets canUpgrade, which the special popup checks before it calls Pay.
 */
#include "menu/upgrades/UpgradePopup.h"

#include "core/helpers/TextIcon.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/ui/GamePurchaser.h"
#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "menu/shell/WidgetHelpers.h"
#include "menu/upgrades/UpgradeNodeLook.h"

#include <string_view>
#include <vector>

namespace {

// One currency's share of the cost, with the purchase function that takes that currency, so Pay
// needs no branch per currency.
struct Price {
    int amount;
    std::string_view icon;
    void (*pay)(int, const std::function<void()>&);
};

// Gems, gold, then ancient coins: the order the price label and the payments go in.
std::vector<Price> PricesOf(const GeneralUpgradeDatabase& table, int level) {
    std::vector<Price> prices;
    // Only positive amounts become entries, so a currency priced at 0 is neither shown nor
    // charged.
    if (const int gem = table.GetPriceGem(level); gem > 0) prices.push_back({gem, TextIcon::gem, &GamePurchaser::UseGem});
    if (const int gold = table.GetPriceGold(level); gold > 0) prices.push_back({gold, TextIcon::gold, &GamePurchaser::UseGold});
    if (const int coins = table.GetPriceAncientCoin(level); coins > 0) {
        prices.push_back({coins, TextIcon::ancientCoin, &GamePurchaser::UseAncientCoin});
    }
    return prices;
}

}  // namespace

void UpgradePopup::Show(const GeneralUpgradeDatabase& table, int level, int state, const engine::Vector3& node,
                        float xShift) {
    gameObject().SetActive(true);
    if (engine::Transform* panel = body.Get()) {
        // Below a node in the upper part of the screen, above one in the lower part.
        const float y = node.y > 3.0f ? -4.0f : 4.0f;
        // A node at height 3.5 puts the panel at -0.5, and one at -2 puts it at 2, which keeps the
        // panel toward the middle.
        panel->SetPosition(node + engine::Vector3(xShift, y, 0.0f));
    }
    menuui::SetText(describeText, table.GetDescribe(level));
    std::string price;
    for (const Price& p : PricesOf(table, level)) price = engine::Format("{0} {1}", p.icon, p.amount);
    menuui::SetText(priceUpgrade, price);
    menuui::Show(buttonUpgrade, state != upgradestate::bought);
    // The button stays visible on a locked node, so this flag, not the button's visibility, is
    // what stops a purchase there.
    canUpgrade = state == upgradestate::next;
    menuui::Show(lockedObj, state == upgradestate::locked);
    menuui::Show(grayObject, state == upgradestate::locked);
}

void UpgradePopup::Pay(const GeneralUpgradeDatabase& table, int level, std::function<void()> bought) {
    for (const Price& p : PricesOf(table, level)) {
        p.pay(p.amount, [this, bought] {
            if (bought) bought();
            gameObject().SetActive(false);
        });
    }
}
