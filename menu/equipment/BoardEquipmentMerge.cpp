/*
 * Runs the merge board: two pieces go in, and the main one comes out a rank higher while the
 * material is used up. AddMaterial, Remove and Clean fill or empty the places and end in
 * UpdateState, which derives the result, the buttons and the info panel from them. Merge writes
 * that previewed result to the tables, while MergeAll works on the tables directly and doesn't
 * touch the places.
 */
#include "menu/equipment/BoardEquipmentMerge.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/object/GameObject.h"
#include "menu/equipment/EquipmentMergeItem.h"
#include "menu/equipment/EquipmentMergePreview.h"
#include "menu/equipment/OwnedPieces.h"
#include "menu/equipment/PopupEquipmentInfo.h"
#include "menu/equipment/PopupMerge.h"
#include "menu/shell/WidgetHelpers.h"

namespace {
// MergeAll leaves pieces of this rank alone, so 6 is the highest rank it produces.
constexpr int kTopRank = 6;
}  // namespace

void BoardEquipmentMerge::OnBegin() {
    // Each opening starts with empty places, but the list is built on the first one and after that
    // only when its event arrives.
    Clean();
    if (!listening_) {
        listening_ = true;
        GenerateEquipmentList();
        EventDispatcher::AddEvent(EventID::ListEquipmentChanged, *this, [this](const std::any&) { GenerateEquipmentList(); });
    }
}

void BoardEquipmentMerge::GenerateEquipmentList() {
    equipmentItemStruct.Clear();
    for (const OwnedPiece& piece : SortedPieces()) {
        engine::GameObject* cell = equipmentItemStruct.GenerateObject();
        auto* item = cell ? cell->GetComponent<EquipmentMergeItem>() : nullptr;
        if (!item) continue;
        // Cells are put last as they are filled, so their order follows SortedPieces whatever
        // place each had before.
        cell->transform().SetAsLastSibling();
        cell->name = ToName(piece.first->equipmentID) + "_" + piece.second;
        item->Setup(piece.first, piece.second);
    }
}

void BoardEquipmentMerge::AddMaterial(EquipmentDatabase* table, const std::string& id) {
    EquipmentMergePreview* mainPlace = main.Get();
    EquipmentMergePreview* materialPlace = material.Get();
    if (!mainPlace || !materialPlace) return;
    // The first press fills the main place, and pressing a piece already placed takes it out
    // again. Any other piece goes to the material place, replacing what was there.
    if (!mainPlace->holds()) mainPlace->Setup(table, id);
    else if (mainPlace->IsMatch(table, id)) mainPlace->Setup(nullptr, {});
    else if (materialPlace->IsMatch(table, id)) materialPlace->Setup(nullptr, {});
    else materialPlace->Setup(table, id);
    UpdateState();
}

void BoardEquipmentMerge::Remove(EquipmentMergePreview& place) {
    place.Setup(nullptr, {});
    UpdateState();
}

void BoardEquipmentMerge::Clean() {
    for (const engine::Ref<EquipmentMergePreview>& place : {main, material, result}) {
        if (EquipmentMergePreview* p = place.Get()) p->Setup(nullptr, {});
    }
    UpdateState();
}

void BoardEquipmentMerge::UpdateState() {
    EquipmentMergePreview* mainPlace = main.Get();
    EquipmentMergePreview* materialPlace = material.Get();
    EquipmentMergePreview* resultPlace = result.Get();
    if (!mainPlace || !materialPlace || !resultPlace) return;
    if (mainPlace->holds()) {
        // The result starts as the main piece and then gets the merged property: a main piece of
        // rank 2, level 7 with a level 9 material gives rank 3, level 9, in the main piece's slot.
        // Without a material it previews the higher rank at the main piece's own level.
        resultPlace->Setup(*mainPlace);
        const EquipmentProperty& first = mainPlace->GetProperty();
        const int level = materialPlace->holds() ? std::max(first.level, materialPlace->GetProperty().level) : first.level;
        resultPlace->Setup(EquipmentProperty{.rank = first.rank + 1, .level = level, .slotEquipped = first.slotEquipped});
    } else {
        // Without a main piece there is nothing to merge into.
        resultPlace->Setup(nullptr, {});
        materialPlace->Setup(nullptr, {});
    }
    menuui::Show(buttonMerge, mainPlace->holds() && materialPlace->holds());
    menuui::Show(buttonMergeAll, !mainPlace->holds());
    menuui::Show(boardInfo, resultPlace->holds());
    if (resultPlace->holds()) {
        if (auto* info = boardInfo ? boardInfo->GetComponent<PopupEquipmentInfo>() : nullptr) {
            info->Setup(*resultPlace->database, resultPlace->GetProperty());
        }
    }
    // A listener has to cast the std::any to exactly this pair type, main place first.
    EventDispatcher::PostEvent(EventID::EquipmentMergeChanged, std::pair<EquipmentMergePreview*, EquipmentMergePreview*>(mainPlace, materialPlace));
}

void BoardEquipmentMerge::Merge() {
    EquipmentMergePreview* mainPlace = main.Get();
    EquipmentMergePreview* materialPlace = material.Get();
    EquipmentMergePreview* resultPlace = result.Get();
    if (!mainPlace || !materialPlace || !resultPlace || !resultPlace->holds()) return;
    // A merge needs its material: the merge button shows only with both places filled.
    if (!materialPlace->holds()) return;
    // The popup gets the places while they are still filled; Clean at the end empties all three.
    if (PopupMerge* popup = popupMerge.Get()) popup->Setup(*mainPlace, *materialPlace, *resultPlace);
    EquipmentDatabase& table = *mainPlace->database;
    table.SetEquipmentProperty(mainPlace->id, resultPlace->GetProperty());
    materialPlace->database->RemoveEquipment(materialPlace->id);
    Clean();
}

void BoardEquipmentMerge::MergeAll() {
    for (EquipmentDatabase* table : ResourcesData::GetEquipmentDatabases()) {
        if (!table) continue;
        // The owned pieces in stored order, each with what it becomes.
        std::vector<std::pair<std::string, EquipmentProperty>> pieces;
        for (const std::string& id : table->GetEquipments()) pieces.emplace_back(id, table->GetEquipmentProperty(id));
        // Each pass joins one pair and starts over, since the raised piece may now match another.
        // Four rank 1 pieces with levels 3, 5, 2 and 1 become ranks 2, 1, 1, then 2, 2, then one
        // piece of rank 3, level 5. Every join removes a piece, so the loop ends.
        for (bool found = true; found;) {
            found = false;
            for (std::size_t a = 0; a < pieces.size() && !found; ++a) {
                if (pieces[a].second.rank >= kTopRank) continue;
                for (std::size_t b = 0; b < pieces.size(); ++b) {
                    if (b == a || pieces[b].second.rank != pieces[a].second.rank) continue;
                    pieces[a].second.rank += 1;
                    pieces[a].second.level = std::max(pieces[a].second.level, pieces[b].second.level);
                    // b lies after a here, since an earlier piece of the same rank would already
                    // have been paired as a. The kept piece is therefore the one stored earlier,
                    // with its own id and slot.
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(b));
                    found = true;
                    break;
                }
            }
        }
        // Ranks and levels first: the list's own event rebuilds the lists, which sort by rank.
        for (const auto& [id, property] : pieces) table->SetEquipmentProperty(id, property);
        // Only the surviving ids are written back, which drops the used-up pieces from the table's
        // list.
        std::vector<std::string> ids;
        for (const auto& piece : pieces) ids.push_back(piece.first);
        table->SetEquipments(ids);
    }
}
