#pragma once
// A hero's stats record; each hero's table holds the kind of its own hero.
#include "core/state/CodeFloat.h"
#include "core/state/CodeInt.h"
#include "core/tables/BaseData.h"

struct HeroData : ClonedAs<HeroData, BaseData> {
    CodeInt maxSkill;
    CodeFloat timeLoadSkill;
    CodeFloat damageMainSkill;
    float timeSkillCast = 0.0f;

    void ReadFields(const TableReader& in) override {
        BaseData::ReadFields(in);
        in.Read("maxSkill", maxSkill);
        in.Read("timeLoadSkill", timeLoadSkill);
        in.Read("damageMainSkill", damageMainSkill);
        in.Read("timeSkillCast", timeSkillCast);
    }
};

// The heroes whose skill lasts timeMainSkill seconds.
template <typename Derived>
struct TimedSkillHeroData : ClonedAs<Derived, HeroData> {
    float timeMainSkill = 0.0f;

    void ReadFields(const TableReader& in) override {
        HeroData::ReadFields(in);
        in.Read("timeMainSkill", timeMainSkill);
    }
};
