/*
 * Joins a hero's fixed table to the player's progress, which is kept in GameDatas under heroID and
 * not in the object, so copies of a table share it. GetData clones the base stats and scales the
 * clone by the stored skill levels. The skill descriptions are formatted from that same result, so
 * the numbers shown follow the ones used in play.
 */
#include "core/tables/HeroDatabase.h"

#include "core/helpers/GameExtension.h"
#include "core/helpers/TextColor.h"
#include "core/language/LanguageManager.h"
#include "core/state/GameDatas.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <array>

HeroDatabase::HeroDatabase() : data(std::make_unique<HeroData>()) {}

// Written out because the unique_ptr cannot be copied; CloneData gives the copy its own stats. A
// field added to the class must be added here too, or copies silently keep its default.
HeroDatabase::HeroDatabase(const HeroDatabase& other)
    : heroID(other.heroID),
      heroName(other.heroName),
      source(other.source),
      sourceAuto(other.sourceAuto),
      preview(other.preview),
      icon(other.icon),
      damageIcon(other.damageIcon),
      hpIcon(other.hpIcon),
      mainSkillIcon(other.mainSkillIcon),
      unlockAwake(other.unlockAwake),
      commingSoon(other.commingSoon),
      order(other.order),
      priceUnlock(other.priceUnlock),
      data(CloneData<HeroData>(*other.data)),
      voiceSkill(other.voiceSkill),
      voices(other.voices),
      levelStart(other.levelStart) {}

HeroDatabase& HeroDatabase::operator=(const HeroDatabase& other) {
    // The temporary is moved in by the defaulted move assignment, so this does not call itself,
    // and a copy that throws leaves the target unchanged.
    if (this != &other) *this = HeroDatabase(other);
    return *this;
}

// With levelStart 5 and a stored level of 3 the hero is level 5, so storing a value below
// levelStart has no visible effect.
int HeroDatabase::level() const { return std::max(levelStart, GameDatas::GetLevelHero(heroID)); }
void HeroDatabase::SetLevel(int value) { GameDatas::SetLevelHero(heroID, value); }
int HeroDatabase::rank() const { return GameDatas::GetRankHero(heroID); }
void HeroDatabase::SetRank(int value) { GameDatas::SetRankHero(heroID, value); }
bool HeroDatabase::unlocked() const { return unlockAwake || GameDatas::IsUnlockedHero(heroID); }
void HeroDatabase::Unlock() { GameDatas::UnlockHero(heroID); }
bool HeroDatabase::used() const { return GameDatas::heroSelected() == heroID; }
int HeroDatabase::GetLevelSkill(int skill) const { return GameDatas::GetLevelSkillHero(heroID, skill); }
void HeroDatabase::SetLevelSkill(int skill, int value) { GameDatas::SetLevelSkillHero(heroID, skill, value); }

// A level 10 hero with skills at 4, 3 and 2 has 1 point left. Nothing is clamped here: skills that
// add up to more than the level give a negative number.
int HeroDatabase::upgradePoint() const { return level() - GetLevelSkill(1) - GetLevelSkill(2) - GetLevelSkill(3); }

int HeroDatabase::PriceUpgradeAt(int level) {
    static constexpr std::array<int, 10> kPrices{2000, 2400, 2900, 3500, 4200, 5100, 6200, 7500, 9000, 10800};
    // Level 1 is entry 0, 2000 gold. Past the table, level 12 costs 10800 + 1800 * 2 = 14400.
    if (level >= 1 && level <= 10) return kPrices[level - 1];
    return kPrices.back() + 1800 * (level - 10);
}

std::unique_ptr<HeroData> HeroDatabase::GetData() const {
    std::unique_ptr<HeroData> stats = CloneData<HeroData>(*data);
    // Skill 1 at level 5 multiplies damage by 1.6, and skill 2 at level 5 multiplies max HP by
    // 1.5; at level 0 both factors are 1.
    const float damageFactor = 1.0f + 0.12f * static_cast<float>(GetLevelSkill(1));
    const float hpFactor = 1.0f + 0.1f * static_cast<float>(GetLevelSkill(2));
    stats->damage = stats->damage * damageFactor;
    stats->maxHp = stats->maxHp * hpFactor;
    return stats;
}

std::string HeroDatabase::DescribeSkillText(int skill) const {
    return language::LanguageManager::GetText(engine::Format("describe_skill{1}_hero_{0}", ToName(heroID), skill));
}

std::string HeroDatabase::DescribeBaseSkill(int skill, const HeroData& stats) const {
    const std::string text = DescribeSkillText(skill);
    // The cast drops the fraction, so 149.6 damage reads as 149.
    if (skill == 1) return engine::Format(text, GameExtension::ToColor(static_cast<int>(stats.damage), TextColor::damageColor));
    if (skill == 2) return engine::Format(text, GameExtension::ToColor(static_cast<int>(stats.maxHp), TextColor::hpColor));
    return text;
}

// GetData is virtual, so a hero that overrides it has its own stats described here.
std::string HeroDatabase::GetDescribeSkill(int skill) const { return DescribeBaseSkill(skill, *GetData()); }

void HeroDatabase::ReadFields(const TableReader& in) {
    in.Read("heroID", heroID);
    in.Read("heroName", heroName);
    in.Read("source", source);
    in.Read("sourceAuto", sourceAuto);
    in.Read("preview", preview);
    in.Read("icon", icon);
    in.Read("damageIcon", damageIcon);
    in.Read("hpIcon", hpIcon);
    in.Read("mainSkillIcon", mainSkillIcon);
    in.Read("unlockAwake", unlockAwake);
    in.Read("commingSoon", commingSoon);
    in.Read("order", order);
    in.Read("priceUnlock", priceUnlock);
    // Fills the existing record in place, so data must already point to one of the right kind
    // before the fields are read.
    in.ReadRecord("data", *data);
    in.Read("voiceSkill", voiceSkill);
    in.Read("voices", voices);
    in.Read("levelStart", levelStart);
}
