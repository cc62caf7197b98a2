/*
 * Collects the slot cells beneath it once, in Awake, and refills them all from the stored
 * slotEquipped values on start and on either equipment event. FindSlot answers from the busy flags
 * that Fill leaves behind, so its answer is only as fresh as the last Fill.
 */
#include "menu/equipment/EquipmentSlotPreview.h"

#include "core/events/EventDispatcher.h"
#include "core/tables/EquipmentDatabase.h"
#include "engine/object/GameObject.h"
#include "menu/equipment/EquipmentSlotItem.h"
#include "menu/equipment/OwnedPieces.h"

void EquipmentSlotPreview::Awake() {
    Instance = this;
    slots.clear();
    for (EquipmentSlotItem* slot : gameObject().GetComponentsInChildren<EquipmentSlotItem>()) slots.emplace_back(slot);
}

void EquipmentSlotPreview::OnDestroy() {
    // A newer preview may have taken over Instance, and its entry must survive the end of this
    // one.
    if (Instance.Get() == this) Instance = nullptr;
}

void EquipmentSlotPreview::Start() {
    Fill();
    for (EventID id : {EventID::EquipmentChanged, EventID::ListEquipmentChanged}) {
        EventDispatcher::AddEvent(id, *this, [this](const std::any&) { Fill(); });
    }
}

void EquipmentSlotPreview::Fill() {
    for (const engine::Ref<EquipmentSlotItem>& slot : slots) {
        // Every slot is emptied first; otherwise a piece just taken off would stay on show, as no
        // later step visits its slot.
        if (EquipmentSlotItem* s = slot.Get()) s->Setup(nullptr, {});
    }
    // A later piece stored with the same slot takes the slot from an earlier one.
    for (const OwnedPiece& piece : OwnedPieces()) {
        const int worn = piece.first->GetEquipmentProperty(piece.second).slotEquipped;
        if (worn == -1) continue;
        for (const engine::Ref<EquipmentSlotItem>& slot : slots) {
            EquipmentSlotItem* s = slot.Get();
            // A stored number that no cell has leaves the piece undrawn.
            if (s && s->slot() == worn) s->Setup(piece.first, piece.second);
        }
    }
}

int EquipmentSlotPreview::FindSlot() const {
    for (const engine::Ref<EquipmentSlotItem>& slot : slots) {
        const EquipmentSlotItem* s = slot.Get();
        if (s && !s->busy) return s->slot();
    }
    return -1;
}
