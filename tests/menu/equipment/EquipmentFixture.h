#pragma once
// The menu with pieces of equipment stored the way the game stores them, and the paths of the
// equipment page, its board and the merge board.
#include "../support/MenuFixture.h"

#include <string>
#include <vector>

#include "core/tables/EquipmentDatabase.h"
#include "menu/equipment/EquipmentInventory.h"
#include "menu/equipment/EquipmentInventoryItem.h"

namespace menutest {

inline constexpr const char* kEquipmentPage = "Canvas/Tabs/TabHeroes/PageEquipment";
inline constexpr const char* kPieceBoard = "Canvas/Boards/BoardEquipmentInfomation/Panel";
inline constexpr const char* kMergeBoard = "Canvas/Boards/BoardEquipmentMerge/Panel";

class EquipmentFixture : public MenuFixture {
protected:
    EquipmentFixture() { progressionTables = true; }
    static EquipmentDatabase& Kind(EquipmentID kind) { return *ResourcesData::GetEquipmentDatabase(kind); }
    // A piece the player owns, as a chest leaves it.
    static void Own(EquipmentID kind, const std::string& id, int rank, int level = 1, int slot = -1) {
        EquipmentDatabase& table = Kind(kind);
        table.SetEquipmentProperty(id, {.rank = rank, .level = level, .slotEquipped = -1});
        if (slot != -1) table.UseEquipment(id, slot);
        table.AddEquipment(id);
    }
    static std::string Cell(EquipmentID kind, const std::string& id) { return ToName(kind) + "_" + id; }

    void OpenEquipment() {
        OpenMenu();
        Tap("Canvas/Tabs/TabHeroes/PageBar/ButtonPageEquipment");
    }
    void OpenPiece(EquipmentID kind, const std::string& id) {
        Tap(std::string(kEquipmentPage) + "/EquipmentList/Content/" + Cell(kind, id));
    }
    // The list's cells as the player reads them, top to bottom.
    std::vector<std::string> ListOrder(const std::string& content) {
        std::vector<std::string> names;
        for (engine::Transform* cell : engine::ui::Find(content)->transform().children()) {
            if (cell->gameObject().activeSelf()) names.push_back(cell->gameObject().name);
        }
        return names;
    }
};

}  // namespace menutest
