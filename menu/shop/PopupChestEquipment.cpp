/*
 * Plays a chest's opening animation and then reveals the pieces it was handed. Setup stores them,
 * picks the chest look and starts the animation; its completion leads to Opened, which shows the
 * continue button and starts the reveal coroutine. Setup may be called again, since it stops an
 * earlier reveal and clears its cells.
 */
#include "menu/shop/PopupChestEquipment.h"

#include "engine/animation/SkeletonAnimator.h"
#include "menu/shop/ChestOpening.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "menu/equipment/EquipmentPreview.h"

void PopupChestEquipment::Awake() {
    // Every look gets the listener, because a later Setup may choose either one.
    for (const engine::Ref<engine::SkeletonAnimator>& look : skeletonGraphics) {
        if (engine::SkeletonAnimator* skeleton = look.Get()) {
            skeleton->state().complete.AddListener(*this, [this](engine::TrackEntry& entry) { OnComplete(entry); });
        }
    }
}

void PopupChestEquipment::SetLook(std::size_t index) {
    skeletonGraphic = index < skeletonGraphics.size() ? skeletonGraphics[index] : engine::Ref<engine::SkeletonAnimator>{};
    for (const engine::Ref<engine::SkeletonAnimator>& look : skeletonGraphics) {
        if (look) look->gameObject().SetActive(look == skeletonGraphic);
    }
}

void PopupChestEquipment::Setup(std::vector<Piece> pieces, bool vip) {
    equipments = std::move(pieces);
    StopCoroutine("IEReveal");
    SetLook(vip ? 1 : 0);
    equipmentStruct.Clear();
    if (engine::GameObject* button = buttonContinue.Get()) button->SetActive(false);
    engine::SkeletonAnimator* skeleton = skeletonGraphic.Get();
    if (!skeleton) {
        engine::LogWarning("PopupChestEquipment: no chest look {}; the pieces come out at once", vip ? 1 : 0);
        // Without a skeleton no completion would ever arrive, so the reveal is started directly.
        return Opened();
    }
    PlayChestOpening(*skeleton, stateOpen, stateIdleOpen);
}

void PopupChestEquipment::OnComplete(engine::TrackEntry& entry) {
    // The idle animation plays on the same track; without the name test its completions would
    // restart the reveal.
    if (entry.animationName() == stateOpen) Opened();
}

void PopupChestEquipment::Opened() {
    if (engine::GameObject* button = buttonContinue.Get()) button->SetActive(true);
    StopCoroutine("IEReveal");
    StartCoroutine("IEReveal", IEReveal());
}

engine::Routine PopupChestEquipment::IEReveal() {
    for (std::size_t i = 0; i < equipments.size(); ++i) {
        // Copied, because Setup can replace the vector while this coroutine is suspended.
        const Piece piece = equipments[i];
        // The cell is made before the table is tested, so a piece with a null table still takes a
        // cell.
        if (engine::GameObject* cell = equipmentStruct.GenerateObject(); cell && piece.first) {
            if (auto* preview = cell->GetComponentInChildren<EquipmentPreview>(true)) preview->Setup(*piece.first, piece.second);
        }
        co_await engine::WaitForSecondsRealtime(0.1f);
    }
}
