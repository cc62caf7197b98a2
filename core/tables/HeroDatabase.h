#pragma once
// A hero's table: what the hero is, its base stats, and the stored progress behind it. The stats
// for play are the base stats scaled by the hero's stored skill levels; each hero's own table
// (core/tables/heroes/) adds what its third skill does.
#include "core/state/CodeInt.h"
#include "core/state/GameEnums.h"
#include "core/tables/NamedTemplate.h"
#include "core/tables/heroes/HeroData.h"

#include <memory>
#include <string>
#include <vector>

class HeroDatabase {
public:
    static constexpr int maxLevel = 30;

    HeroDatabase();
    HeroDatabase(const HeroDatabase& other);
    HeroDatabase& operator=(const HeroDatabase& other);
    HeroDatabase(HeroDatabase&&) = default;
    HeroDatabase& operator=(HeroDatabase&&) = default;
    virtual ~HeroDatabase() = default;

    HeroID heroID = HeroID::none;
    std::string heroName;
    // As the player's hero, as a support hero, and as the menu's figure.
    NamedTemplate source;
    NamedTemplate sourceAuto;
    NamedTemplate preview;
    // Sprite names.
    std::string icon;
    std::string damageIcon;
    std::string hpIcon;
    std::string mainSkillIcon;
    // Owned from the start.
    bool unlockAwake = false;
    // Shown as not yet available.
    bool commingSoon = false;
    // Place in the hero list; the registry renumbers it.
    int order = 0;
    // Gems.
    CodeInt priceUnlock;
    // Never null; of the hero's own kind.
    std::unique_ptr<HeroData> data;
    // Sound keys: the skill's voice and the hero's other lines.
    std::string voiceSkill;
    std::vector<std::string> voices;
    int levelStart = 1;

    // Gold to raise the hero from its current level; 0 for a table of no hero.
    virtual int priceUpgrade() const { return 0; }
    virtual void Unlock();
    // A scaled copy of data; the asset is never changed.
    virtual std::unique_ptr<HeroData> GetData() const;
    // Skill 1, 2 or 3; any other number gives the text unformatted.
    virtual std::string GetDescribeSkill(int skill) const;

    // The larger of levelStart and the stored level.
    int level() const;
    void SetLevel(int value);
    int rank() const;
    void SetRank(int value);
    bool isMaxLevel() const { return level() >= maxLevel; }
    bool unlocked() const;
    bool used() const;
    int GetLevelSkill(int skill) const;
    void SetLevelSkill(int skill, int value);
    // One skill point per hero level; what the three skills have not taken yet.
    int upgradePoint() const;

    virtual void ReadFields(const TableReader& in);

protected:
    // Gold from `level` to the next: a table up to level 10, then 1800 more each level.
    static int PriceUpgradeAt(int level);
    // The localised text of the skill, not yet formatted.
    std::string DescribeSkillText(int skill) const;
    // Skills 1 and 2 read the same for every hero: damage and max HP, as whole numbers.
    std::string DescribeBaseSkill(int skill, const HeroData& stats) const;
};
