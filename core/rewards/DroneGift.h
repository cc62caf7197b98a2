/*
 * Declares a gift that holds one drone's id and unlocks that drone.
 */
#pragma once
#include "core/rewards/Gift.h"
#include "core/state/GameEnums.h"

class DroneGift : public GiftOf<DroneGift> {
public:
    DroneID droneID = DroneID::none;

    void Use() override;
    void ReadFields(const TableReader& in) override;
};
