/*
 * Gathers pairs of table and id by walking the tables, then orders them by rank and, on a tie, by
 * equipmentID. The pairs point to the tables without owning them.
 */
#include "menu/equipment/OwnedPieces.h"

#include <algorithm>

#include "core/tables/EquipmentDatabase.h"
#include "core/tables/ResourcesData.h"

std::vector<OwnedPiece> OwnedPieces() {
    std::vector<OwnedPiece> pieces;
    for (EquipmentDatabase* table : ResourcesData::GetEquipmentDatabases()) {
        if (!table) continue;
        for (std::string& id : table->GetEquipments()) pieces.emplace_back(table, std::move(id));
    }
    return pieces;
}

std::vector<OwnedPiece> SortedPieces() {
    struct Keyed {
        int rank;
        OwnedPiece piece;
    };
    // Each rank is looked up once, before the sort, so comparisons need no table access.
    std::vector<Keyed> keyed;
    for (OwnedPiece& piece : OwnedPieces()) {
        const int rank = piece.first->GetEquipmentProperty(piece.second).rank;
        keyed.push_back({rank, std::move(piece)});
    }
    // Stable, so pieces equal in rank and kind keep their stored order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // Ranks 3, 5, 3 of kinds 2, 4, 1 come out as rank 5, then rank 3 of kind 1, then rank 3 of
        // kind 2.
        if (a.rank != b.rank) return a.rank > b.rank;
        return a.piece.first->equipmentID < b.piece.first->equipmentID;
    });
    std::vector<OwnedPiece> sorted;
    for (Keyed& k : keyed) sorted.push_back(std::move(k.piece));
    return sorted;
}
