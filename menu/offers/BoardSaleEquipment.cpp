/*
 * Rolls an equipment offer, draws it as cells and gives it out on a claim. The rolled lines in
 * saleEquipmentStructs are the single source for both the cells and the claim, so what is shown is
 * what is given. The roll happens in Awake, and claiming leaves the lines untouched.
 */
#include "menu/offers/BoardSaleEquipment.h"

#include "core/tables/EquipmentDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/ui/Popup_UIs.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Random.h"
#include "menu/offers/OfferBoard.h"
#include "menu/offers/SaleEquipmentPreview.h"
#include "menu/shop/PopupChestEquipment.h"

namespace {

// Used by the preview and the claim alike, so both describe a level 1 piece with the same starting
// values.
EquipmentProperty NewPiece(int rank) { return {.rank = rank, .level = 1, .slotEquipped = -1}; }

}  // namespace

void BoardSaleEquipment::GenerateEquipmentStruct() {
    const std::vector<EquipmentDatabase*>& tables = ResourcesData::GetEquipmentDatabases();
    saleEquipmentStructs.clear();
    // Without tables there is nothing to index below; the cleared lines also make a claim give
    // nothing.
    if (tables.empty()) {
        engine::LogWarning("BoardSaleEquipment: no equipment to offer; the board closes");
        offers::Close(*this);
        return;
    }
    // The upper bound is exclusive here: five rows need an index from 0 to 4.
    const auto& row = kRankRows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kRankRows.size())))];
    for (const int rank : row) {
        // The kind is drawn anew for each rank, so one kind can appear several times; such pieces
        // stay separate lines.
        const EquipmentDatabase* table = tables[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tables.size())))];
        saleEquipmentStructs.push_back({.equipmentID = table->equipmentID, .rank = rank, .count = 1});
    }
    GenerateList();
}

void BoardSaleEquipment::GenerateList() {
    // Old cells go first, so generating again replaces the offer instead of adding to it.
    elementStruct.Clear();
    for (const SaleEquipmentStruct& line : saleEquipmentStructs) {
        const EquipmentDatabase* table = ResourcesData::GetEquipmentDatabase(line.equipmentID);
        engine::GameObject* cell = elementStruct.GenerateObject();
        auto* preview = cell ? cell->GetComponent<SaleEquipmentPreview>() : nullptr;
        if (table && preview) preview->Setup(*table, NewPiece(line.rank), line.count);
    }
}

void BoardSaleEquipment::Claim() {
    std::vector<PopupChestEquipment::Piece> pieces;
    for (const SaleEquipmentStruct& line : saleEquipmentStructs) {
        EquipmentDatabase* table = ResourcesData::GetEquipmentDatabase(line.equipmentID);
        if (!table) continue;
        for (int i = 0; i < line.count; ++i) {
            // Each copy gets its own id, and the piece is added under that id before its
            // properties are set.
            const std::string id = table->GetNewId();
            table->AddEquipment(id);
            table->SetEquipmentProperty(id, NewPiece(line.rank));
            pieces.emplace_back(table, NewPiece(line.rank));
        }
    }
    // The pieces are already owned at this point; the popup merely receives the list to present,
    // so a popup that fails to open loses none.
    if (auto* popup = Popup_UIs::OpenPopup<PopupChestEquipment>("PopupChestEquipment")) popup->Setup(std::move(pieces), true);
}
