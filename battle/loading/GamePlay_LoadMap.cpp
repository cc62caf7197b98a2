/*
 * Looks up the selected stage's map table and instantiates its template on Awake; without a table
 * or template it logs an error and creates nothing.
 */
#include "battle/loading/GamePlay_LoadMap.h"

#include "core/state/GameSetup.h"
#include "core/tables/MapDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"

void GamePlay_LoadMap::Awake() {
    const MapDatabase* map = ResourcesData::GetMapDatabase(GameSetup::stageSelected);
    const engine::TemplateRef source = map ? map->source.Get() : engine::TemplateRef{};
    if (!source) {
        engine::LogError("GamePlay_LoadMap: stage {} has no map", GameSetup::stageSelected);
        return;
    }
    engine::Instantiate(source);
}
