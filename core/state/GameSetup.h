#pragma once
// What the menu hands to the play scene: which stage, at which difficulty, in which mode, and
// the hero on trial. Not stored; the class defaults are what a fresh launch plays.
#include "core/state/GameEnums.h"

class GameSetup {
public:
    static inline int stageSelected = 1;
    static inline GameLevel gameLevel = GameLevel::normal;
    static inline GameMode gameMode = GameMode::normal;
    static inline HeroID heroTry = HeroID::none;

    // The trial hero in a hero trial, else the player's own.
    static HeroID heroSelected();
    static DroneID droneSelected();
};
