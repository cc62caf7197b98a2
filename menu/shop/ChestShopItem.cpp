/*
 * Sells equipment draws for gems and hands the results to the chest popup. BuyX1 and BuyX10 pass
 * their price to GamePurchaser::UseGem with a callback that runs Claim. Claim draws a table and a
 * rank for each piece, stores the new item, and only then opens the popup to show them.
 */
#include "menu/shop/ChestShopItem.h"

#include "core/helpers/TextIcon.h"
#include "core/language/LanguageManager.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/ui/GamePurchaser.h"
#include "core/ui/Popup_UIs.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/time/Random.h"
#include "engine/ui/Text.h"
#include "menu/shop/PopupChestEquipment.h"

namespace {

std::string PriceText(int count, int price) {
    return engine::Format("{0} x{1}\n<size=120%>{2} {3}", language::LanguageManager::GetText("open"), count,
                          TextIcon::gem, price);
}

}  // namespace

void ChestShopItem::Setup() {
    if (priceTextX1) priceTextX1->SetText(PriceText(1, priceX1));
    if (priceTextX10) priceTextX10->SetText(PriceText(10, priceX10));
}

void ChestShopItem::BuyX1() {
    // The callback holds a Ref instead of a bare pointer, so it does nothing if this object is
    // gone when it runs.
    engine::Ref<ChestShopItem> self(*this);
    GamePurchaser::UseGem(priceX1, [self] {
        if (ChestShopItem* chest = self.Get()) chest->Claim(1);
    });
}

void ChestShopItem::BuyX10() {
    engine::Ref<ChestShopItem> self(*this);
    GamePurchaser::UseGem(priceX10, [self] {
        if (ChestShopItem* chest = self.Get()) chest->Claim(10);
    });
}

void ChestShopItem::Claim(int count) {
    const std::vector<EquipmentDatabase*>& tables = ResourcesData::GetEquipmentDatabases();
    // Checked before drawing, since a draw from an empty table list would index past its end.
    if (tables.empty()) {
        engine::LogError("ChestShopItem: no equipment tables to draw from");
        return;
    }
    std::vector<PopupChestEquipment::Piece> pieces;
    for (int i = 0; i < count; ++i) {
        EquipmentDatabase* table = tables[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tables.size())))];
        const std::string id = table->GetNewId();
        table->AddEquipment(id);
        const EquipmentProperty property{.rank = GetRankRandom(), .level = 1, .slotEquipped = -1};
        table->SetEquipmentProperty(id, property);
        pieces.emplace_back(table, property);
    }
    // The pieces are already stored here, so a missing popup costs only the reveal.
    if (auto* popup = Popup_UIs::OpenPopup<PopupChestEquipment>("PopupChestEquipment")) popup->Setup(std::move(pieces), vip);
}

// Walks the running sum of the weights. With weights 70, 25 and 5 for ranks 1, 2 and 3, a draw of
// 69 gives rank 1, 70 gives rank 2 and 95 gives rank 3.
int ChestShopItem::RankOf(int draw) const {
    int sum = 0;
    for (const BonusChestShop& entry : bonus) {
        sum += entry.percentage;
        if (draw < sum) return entry.rank;
    }
    return 1;
}

int ChestShopItem::GetRankRandom() const {
    int total = 0;
    for (const BonusChestShop& entry : bonus) total += entry.percentage;
    // Without a positive total there is no range to draw from, so the rank falls back to 1.
    if (total <= 0) return 1;
    return RankOf(engine::Random::Range(0, total));
}
