#pragma once
// A talent's table: when the talent may be offered, its picture, and its numbers for each of its
// six levels, read at level − 1. Each talent has its own kind (core/tables/talents/), which also
// puts that level's numbers into the level's text. The only stored state is whether the talent
// has been shown to the player yet.
#include "core/helpers/GameExtension.h"
#include "core/helpers/TextColor.h"
#include "core/state/GameEnums.h"
#include "core/tables/TableReader.h"
#include "engine/text/Format.h"

#include <string>
#include <vector>

class TalentDatabase {
public:
    virtual ~TalentDatabase() = default;

    TalentID talentID = TalentID::magnetic;
    // none: any hero may be offered it; else only that hero, who is offered it first.
    HeroID heroID = HeroID::none;
    // Sprite name.
    std::string icon;
    // Taken once, with no level kept.
    bool consume = false;
    // Not offered before this stage.
    int stageRequire = 0;
    // Seconds: the weapon's base reload, and how long what it puts out lasts.
    float timeLoad = 0.0f;
    float timeLife = 0.0f;

    // The text of that level (1 to 6) with the level's numbers in it.
    virtual std::string GetTalentDescribe(int level) const;
    std::string talentName() const;
    bool firstAppear() const;
    void SetFirstAppear(bool value);

    virtual void ReadFields(const TableReader& in);

protected:
    // Whether a per-level list has the entry; a list the designers left short is logged and the
    // text then shows unfilled rather than read past the list.
    template <typename T>
    bool Holds(const std::vector<T>& list, int index) const {
        if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return true;
        ReportShortList(index, list.size());
        return false;
    }

    // The value as the texts show it, in the colour of its meaning. Ratios show as per cent.
    static std::string Count(int value) { return GameExtension::ToColor(value, TextColor::countColor); }
    static std::string Damage(float ratio) { return GameExtension::ToColor(ratio * 100.0f, TextColor::damageColor); }
    static std::string Range(float value) { return GameExtension::ToColor(value, TextColor::rangeColor); }
    static std::string Time(float seconds) { return GameExtension::ToColor(seconds, TextColor::timeColor); }
    static std::string Percentage(float value) { return GameExtension::ToColor(value, TextColor::percentageColor); }
    static std::string Percentage(int value) { return GameExtension::ToColor(value, TextColor::percentageColor); }
    static std::string Hp(float share) { return GameExtension::ToColor(share * 100.0f, TextColor::hpColor); }
    // The slash count of the slash fans.
    static std::string HpCount(int value) { return GameExtension::ToColor(value, TextColor::hpColor); }
    // The slash size of the slash fans.
    static std::string Speed(float size) { return GameExtension::ToColor(size * 100.0f, TextColor::speedColor); }
    // The funky spike's shooting directions.
    static std::string SpeedCount(int value) { return GameExtension::ToColor(value, TextColor::speedColor); }

private:
    void ReportShortList(int index, std::size_t size) const;
};
