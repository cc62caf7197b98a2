#pragma once
// One of boss 1's strikes: it hurts everything under it with one packet, calls three enemies drawn
// from its list and fades 2 s later.
#include <vector>

#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"
#include "core/helpers/GameExtension.h"
#include "engine/assets/Templates.h"
#include "engine/object/Transform.h"

class PointerLightningSpawner_Boss1 : public Base_FindTarget {
public:
    static constexpr int kSummons = 3;

    Damager damager;
    float Range = 2.5f;
    std::vector<engine::TemplateRef> listEnemySpawners;

    engine::Vector2 posCheck() const override { return GameExtension::ToPosition2D(transform().position()); }
    float range() const override { return Range; }

    void Fire(const engine::Vector3& point);
};
