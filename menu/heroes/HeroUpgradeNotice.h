#pragma once
// When a hero's level is worth a red dot: owned, below its cap, and the gold is there to raise it.
class HeroDatabase;

bool CanUpgradeHero(const HeroDatabase& hero);
