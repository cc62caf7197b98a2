/*
 * Walks the player through awaited hints to one piece of equipment and on until it is worn. The
 * table and the id together name the piece: they find its card and later tell whether it has a
 * slot. A missing button or card drops its own hint and the rest still run.
 */
#include "menu/tutorial/GameMenu_Tutorial_EquipmentHandle.h"

#include <functional>

#include "core/tables/EquipmentDatabase.h"
#include "engine/object/FindObjects.h"
#include "menu/equipment/EquipmentInventory.h"
#include "menu/equipment/EquipmentInventoryItem.h"

namespace {
constexpr int kTabHeroes = 1;
constexpr int kPageEquipment = 1;
}  // namespace

engine::Coroutine GameMenu_Tutorial_EquipmentHandle::SelectEquipment(const EquipmentDatabase& database,
                                                                       const std::string& id) {
    return StartCoroutine(IESelectEquipment(&database, id));
}

// The id is copied into the frame because the caller's string may be gone before the first hint
// ends.
engine::Routine GameMenu_Tutorial_EquipmentHandle::IESelectEquipment(const EquipmentDatabase* database, std::string id) {
    if (engine::GameObject* hero = buttonHero.Get()) co_await HintButton(*hero, [] { return IsMenuTabSelected(kTabHeroes); });
    if (engine::GameObject* page = buttonTabEquipment.Get()) {
        co_await HintButton(*page, [] { return IsHeroPageSelected(kPageEquipment); });
    }
    auto* inventory = engine::FindObjectOfType<EquipmentInventory>();
    if (EquipmentInventoryItem* card = inventory ? inventory->GetItem(database, id) : nullptr) {
        co_await HintButton(card->gameObject(), [] { return IsBoardOpen("BoardEquipmentInfomation"); });
    }
    if (engine::GameObject* equip = buttonSelectEquipment.Get()) {
        // Named, not a temporary of the await: the piece's id lives in this frame.
        const std::function<bool()> worn = [database, &id] { return database->GetEquipmentProperty(id).slotEquipped != -1; };
        // The condition refers to this frame's id, so the hint must be awaited here and not left
        // running on its own. A slot of -1 means not worn; slot 0 already counts as worn.
        co_await HintButton(*equip, worn);
    }
}
