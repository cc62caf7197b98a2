/*
 * Reads and writes the test switches through the one stored settings object, looked up again on
 * each call, so what SetValue writes shows at the next read.
 */
#include "core/tables/GameSettings.h"

#include "engine/assets/Resources.h"

namespace {
constexpr const char* kName = "GameSettings";
}

GameSettings* GameSettings::Instance() {
    return engine::Resources::Contains<GameSettings>(kName) ? engine::Resources::Load<GameSettings>(kName) : nullptr;
}

bool GameSettings::OpenMap() {
    const GameSettings* settings = Instance();
    return settings && settings->openMap;
}

bool GameSettings::TestButton() {
    const GameSettings* settings = Instance();
    return settings && settings->testButton;
}

bool GameSettings::FastSpawnBoss() {
    const GameSettings* settings = Instance();
    return settings && settings->fastSpawnBoss;
}

void GameSettings::SetValue(bool value) {
    GameSettings* settings = Instance();
    // Without stored settings, a default object is added under kName for later getters to find;
    // its fastSpawnBoss stays false.
    if (!settings) settings = &engine::Resources::Add(kName, GameSettings{});
    settings->openMap = value;
    settings->testButton = value;
}
