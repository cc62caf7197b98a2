#pragma once
// A hero's table: what the hero is and the stored progress behind it. Only what is stored is
// here so far; the stats, prices and describe texts come with the hero tables themselves.
#include "core/state/GameEnums.h"

#include <string>

class HeroDatabase {
public:
    virtual ~HeroDatabase() = default;

    HeroID heroID = HeroID::none;
    std::string heroName;
    // Owned from the start.
    bool unlockAwake = false;
    // Shown as not yet available.
    bool commingSoon = false;
    // Place in the hero list; the registry renumbers it.
    int order = 0;
    int levelStart = 1;

    // The larger of levelStart and the stored level.
    int level() const;
    void SetLevel(int value);
    int rank() const;
    void SetRank(int value);
    bool unlocked() const;
    virtual void Unlock();
    bool used() const;
    int GetLevelSkill(int skill) const;
    void SetLevelSkill(int skill, int value);
};
