#pragma once
// The row of the hero's equipment slots, filled from the slots stored with the pieces.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class EquipmentSlotItem;

class EquipmentSlotPreview : public engine::Behaviour {
public:
    static inline engine::Ref<EquipmentSlotPreview> Instance;

    std::vector<engine::Ref<EquipmentSlotItem>> slots;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Fill();
    // The first slot that holds no piece; -1 when all do.
    int FindSlot() const;
};
