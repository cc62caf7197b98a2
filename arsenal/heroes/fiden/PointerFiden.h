#pragma once
// One fire strike: it lands on a point, burns everything within its range there at once, and
// leaves play two seconds later when its flames have died down.
#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"

class PointerFiden : public Base_FindTarget {
public:
    static constexpr float kLinger = 2.0f;

    Damager damager;
    float Range = 1.0f;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }

    void Fire(const engine::Vector3& point);
};
