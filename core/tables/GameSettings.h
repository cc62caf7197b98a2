#pragma once
// The designers' test switches, the settings asset "GameSettings" (content/settings/). All off
// in a shipped build; without the asset every switch reads off.
#include "engine/json/Json.h"

class GameSettings {
public:
    // Every stage open, with three stars until written.
    bool openMap = false;
    // Test buttons shown in play.
    bool testButton = false;
    // Bosses come early.
    bool fastSpawnBoss = false;

    // The loaded asset, or null when there is none.
    static GameSettings* Instance();

    static bool OpenMap();
    static bool TestButton();
    static bool FastSpawnBoss();
    // Sets openMap and testButton for the rest of the run; the asset file is not changed.
    static void SetValue(bool value);
};
ENGINE_RECORD(GameSettings, openMap, testButton, fastSpawnBoss)
