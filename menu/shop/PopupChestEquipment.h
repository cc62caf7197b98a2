#pragma once
// "PopupChestEquipment": a chest opens, then the pieces its caller has already added come out
// one by one, on real time so the reveal runs while the game clock is paused.
#include "core/rewards/ElementStruct.h"
#include "core/tables/equipment/EquipmentProperty.h"
#include "core/ui/IPopup.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class SkeletonAnimator;
class TrackEntry;
}  // namespace engine
class EquipmentDatabase;

class PopupChestEquipment : public engine::Behaviour, public IPopup {
public:
    // Tables are assets and never unload.
    using Piece = std::pair<EquipmentDatabase*, EquipmentProperty>;

    std::string stateOpen;
    std::string stateIdleOpen;
    ElementStruct equipmentStruct;
    engine::Ref<engine::GameObject> buttonContinue;
    // One per chest look: [0] the normal chest, [1] the special one.
    std::vector<engine::Ref<engine::SkeletonAnimator>> skeletonGraphics;
    engine::Ref<engine::SkeletonAnimator> skeletonGraphic;
    std::vector<Piece> equipments;

    void Awake() override;
    void Setup(std::vector<Piece> pieces, bool vip);
    void InitPopup() override {}

private:
    void SetLook(std::size_t index);
    void OnComplete(engine::TrackEntry& entry);
    void Opened();
    engine::Routine IEReveal();
};
