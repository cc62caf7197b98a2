#pragma once
// Places the stage's directional spawners when play starts, each set to fire at its group's time.
#include <vector>

#include "battle/waves/EnemyDirectionSpawner.h"
#include "core/tables/spawns/DataSpawnEnemies.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class EnemySpawner : public engine::Behaviour {
public:
    // The copies made, in the record's order.
    std::vector<engine::Ref<EnemyDirectionSpawner>> spawners;

    // A copy of every template of every group, given the group's time; a template without a
    // directional spawner is left out.
    void Place(const std::vector<EnemySpawnerGroup>& groups);

    // The stage's own record, in every mode.
    void Start() override;
};
