#pragma once
// The pet's search: accepted targets within `Range` of the pet.
#include "battle/damage/Base_FindTarget.h"

class PetDog_FindTarget : public Base_FindTarget {
public:
    float Range = 5.0f;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }
};
