#pragma once
// A stage's enemies, as the wave spawner reads them: what each wave sends and in what share,
// the extra groups that join at set times, the bosses that end the waves in order, and the
// spawners placed on the map.
#include "core/tables/NamedTemplate.h"
#include "core/tables/TableReader.h"

#include <vector>

struct EnemySpawn {
    NamedTemplate source;
    // Share of the wave's spawns, in per cent.
    int percentage = 100;

    void ReadFields(const TableReader& in) {
        in.Read("source", source);
        in.Read("percentage", percentage);
    }
};

struct EnemySpawnGroup {
    std::vector<EnemySpawn> enemySpawns;

    void ReadFields(const TableReader& in) { in.ReadRecords("enemySpawns", enemySpawns); }
};

struct EnemySpawnAddition {
    NamedTemplate source;
    int count = 0;
    // Seconds into the wave.
    float timeSpawn = 0.0f;

    void ReadFields(const TableReader& in) {
        in.Read("source", source);
        in.Read("count", count);
        in.Read("timeSpawn", timeSpawn);
    }
};

struct EnemySpawnerGroup {
    // Seconds.
    float timeSpawn = 0.0f;
    std::vector<NamedTemplate> source;

    void ReadFields(const TableReader& in) {
        in.Read("timeSpawn", timeSpawn);
        in.Read("source", source);
    }
};

struct DataSpawnEnemies {
    // The most enemies alive at once.
    int maxEnemies = 0;
    // One group per wave.
    std::vector<EnemySpawnGroup> sourcesWaves;
    std::vector<EnemySpawnAddition> enemySpawnAdditions;
    // One per boss wave, in wave order.
    std::vector<NamedTemplate> bosses;
    std::vector<EnemySpawnerGroup> spawnerSources;

    void ReadFields(const TableReader& in) {
        in.Read("maxEnemies", maxEnemies);
        in.ReadRecords("sourcesWaves", sourcesWaves);
        in.ReadRecords("enemySpawnAdditions", enemySpawnAdditions);
        in.Read("bosses", bosses);
        in.ReadRecords("spawnerSources", spawnerSources);
    }
};
