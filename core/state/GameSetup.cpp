/*
 * Answers which hero and drone play, swapping in heroTry only during tryHero.
 */
#include "core/state/GameSetup.h"

#include "core/state/GameDatas.h"

HeroID GameSetup::heroSelected() { return gameMode == GameMode::tryHero ? heroTry : GameDatas::heroSelected(); }

DroneID GameSetup::droneSelected() { return GameDatas::droneSelected(); }
