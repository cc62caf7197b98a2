/*
 * Copies the directional spawners listed for the selected stage into the scene and arms each one.
 * Without a record for the stage it places nothing.
 */
#include "battle/waves/EnemySpawner.h"

#include "core/state/GameSetup.h"
#include "core/tables/ResourcesData.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

void EnemySpawner::Start() {
    if (const DataSpawnEnemies* record = ResourcesData::GetDataSpawnEnemies(GameSetup::stageSelected)) Place(record->spawnerSources);
}

void EnemySpawner::Place(const std::vector<EnemySpawnerGroup>& groups) {
    for (const EnemySpawnerGroup& group : groups) {
        for (const NamedTemplate& source : group.source) {
            const engine::TemplateRef tmpl = source.Get();
            if (!tmpl) continue;
            engine::GameObject& copy = engine::Instantiate(tmpl);
            auto* spawner = copy.GetComponent<EnemyDirectionSpawner>();
            if (!spawner) {
                engine::LogError("EnemySpawner: '{}' has no directional spawner", source.name());
                continue;
            }
            // This call is what arms the copy, which otherwise counts as already fired. A group
            // with three templates and time 90 gives three spawners that all fire once the clock
            // passes 90.
            spawner->SetTimeSpawn(group.timeSpawn);
            spawners.push_back(spawner);
        }
    }
}
