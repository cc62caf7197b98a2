#include "core/tables/HeroDatabase.h"

#include "core/state/GameDatas.h"

#include <algorithm>

int HeroDatabase::level() const { return std::max(levelStart, GameDatas::GetLevelHero(heroID)); }
void HeroDatabase::SetLevel(int value) { GameDatas::SetLevelHero(heroID, value); }
int HeroDatabase::rank() const { return GameDatas::GetRankHero(heroID); }
void HeroDatabase::SetRank(int value) { GameDatas::SetRankHero(heroID, value); }
bool HeroDatabase::unlocked() const { return unlockAwake || GameDatas::IsUnlockedHero(heroID); }
void HeroDatabase::Unlock() { GameDatas::UnlockHero(heroID); }
bool HeroDatabase::used() const { return GameDatas::heroSelected() == heroID; }
int HeroDatabase::GetLevelSkill(int skill) const { return GameDatas::GetLevelSkillHero(heroID, skill); }
void HeroDatabase::SetLevelSkill(int skill, int value) { GameDatas::SetLevelSkillHero(heroID, skill, value); }
