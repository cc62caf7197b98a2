#pragma once
#include "core/rewards/Gift.h"
#include "core/state/GameEnums.h"

// A new piece at level 1, in no slot.
class EquipmentGift : public GiftOf<EquipmentGift> {
public:
    EquipmentID equipmentID = EquipmentID::none;
    int rank = 1;

    void Use() override;
    // The cell also previews the piece as it will be granted.
    engine::GameObject* GetObject(engine::Transform* parent) const override;
    void ReadFields(const TableReader& in) override;
};
