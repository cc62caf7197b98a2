#pragma once
// The suicide enemy's blast search, centred on the enemy.
#include "battle/damage/Base_FindTarget.h"
#include "core/helpers/GameExtension.h"
#include "engine/object/Transform.h"

class Enemy_Explosive_FindTarget : public Base_FindTarget {
public:
    float Range = 3.0f;

    engine::Vector2 posCheck() const override { return GameExtension::ToPosition2D(transform().position()); }
    float range() const override { return Range; }
};
