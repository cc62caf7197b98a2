#include "content/rewards/GiftCells.h"

#include "core/rewards/GiftCell.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "menu/equipment/EquipmentPreview.h"

#include <string>

namespace content {

namespace {

// A cell is its count label and, for equipment, the piece's preview; the rows lay them out.
engine::GameObject& MakeCell(const std::string& name, bool equipment) {
    auto& root = engine::GameObject::Create(name);
    root.AddComponent<GiftCell>().countText = std::string();
    if (equipment) {
        auto& preview = engine::GameObject::Create("Preview");
        preview.transform().SetParent(&root.transform(), false);
        preview.AddComponent<EquipmentPreview>();
    }
    return root;
}

}  // namespace

void RegisterGiftCells() {
    for (const char* name : {"GiftCell_Gold", "GiftCell_Gem", "GiftCell_Hero", "GiftCell_Drone"}) {
        engine::Templates::Register(name, [name]() -> engine::GameObject& { return MakeCell(name, false); });
    }
    engine::Templates::Register("GiftCell_Equipment",
                                []() -> engine::GameObject& { return MakeCell("GiftCell_Equipment", true); });
}

}  // namespace content
