#pragma once
// An enemy's health for a new life, scaled by the mode: in a normal stage by difficulty, stage
// and wave; in the arena by wave and the room's rank; a hero trial keeps the designers' health.
#include "battle/damage/Base_Data.h"
#include "core/state/GameEnums.h"

class Enemy_Data : public Base_Data {
public:
    void OnObjectInited() override;

    // Normal 1, hard 1.2, very hard 1.5; contact damage shares it.
    static float DifficultyFactor(GameLevel level);
    static float StageFactor(int stage);
    // The arena's health factor for a wave.
    static float ArenaCaculate(int wave);
};
