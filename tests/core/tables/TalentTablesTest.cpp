/*
 * Checks that talent tables put the right values, in the right order and colour, into the
 * localised level descriptions. A test installs kPattern as the text for the keys it needs, takes
 * a table from the content folder or builds one by hand, and compares GetTalentDescribe with the
 * string Expected makes from a short spec. The pattern shows which places were filled and whether
 * formatting ran at all, so one comparison tells these outcomes apart. The rows of kKinds stand in
 * TalentID order, since the main test uses the row index as the ID.
 */
#include "TableTestSupport.h"
#include "core/tables/TableAssets.h"
#include "core/tables/TalentDatabase.h"
#include "core/tables/talents/SawBladeDatabase.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using tabletest::Paint;

// Every place a text may have, and a doubled brace that shows whether the text was formatted.
constexpr const char* kPattern = "{0}|{1}|{2}|{3}|{4}|{{0}}";

// "c:4 d:80" -> the values the text must receive, in order; c count, d damage, r range, t time,
// p percentage, h hp, H an hp-coloured count, s speed, S a speed-coloured count. "raw" means the
// text is returned as localised; "none" formatted without values; "twice:" a value formatted in
// twice.
std::string Expected(const std::string& spec) {
    // Unformatted text keeps its doubled braces, which sets this apart from "none", where
    // formatting turns {{0}} into {0}.
    if (spec == "raw") return kPattern;
    if (spec == "none") return "{0}|{1}|{2}|{3}|{4}|{0}";
    static const std::map<char, std::string_view> colors = {
        {'c', TextColor::countColor},      {'d', TextColor::damageColor}, {'r', TextColor::rangeColor},
        {'t', TextColor::timeColor},       {'p', TextColor::percentageColor}, {'h', TextColor::hpColor},
        {'H', TextColor::hpColor},         {'s', TextColor::speedColor},  {'S', TextColor::speedColor}};
    const bool twice = spec.rfind("twice:", 0) == 0;
    std::istringstream in(twice ? spec.substr(6) : spec);
    std::vector<std::string> values;
    // A token is one letter, a colon and the value, so substr(2) is the value: "d:80" becomes 80
    // in the damage colour. A letter missing from the map throws.
    for (std::string token; in >> token;) values.push_back(Paint(token.substr(2), colors.at(token[0])));
    std::string out;
    for (int i = 0; i < 5; ++i) {
        // Places without a value stay as written. "c:4 d:80" gives the painted 4 and 80, then
        // {2}|{3}|{4}| and the closing {0}.
        out += i < static_cast<int>(values.size()) ? values[i] : "{" + std::to_string(i) + "}";
        out += "|";
    }
    // The first pass turns {{0}} into {0} and a second pass fills it with the first value again,
    // so a "twice:" spec needs at least one value.
    return out + (twice ? values[0] : "{0}");
}

// One talent with its Expected specs for levels 1 and 6. The name also serves as the table's file
// name and as part of the text key.
struct KindCase {
    const char* talent;
    const char* level1;
    const char* level6;
};

// The committed content's numbers, read the way the talent boards show them.
const KindCase kKinds[] = {
    {"magnetic", "d:30 r:1.5 t:0.5", "r:3.2"},
    {"sawBlade", "t:4 c:1 d:80 t:3", "c:4"},
    {"oilBottle", "t:3 c:1 d:50 t:3", "c:5"},
    {"lightning", "t:2.5 c:1 d:120", "c:6"},
    {"cannon", "c:1", "c:6"},
    {"superCannon", "t:3 c:2 d:100 r:1", "c:6 r:1.6"},
    {"magnet", "r:1.5", "r:4.5"},
    {"heal", "h:30", "h:30"},
    {"chainSaw", "H:1 s:100", "H:4 s:150"},
    {"slashVortex", "t:5 d:80", "t:2.5 d:200"},
    {"axe", "c:1 d:100", "c:4"},
    {"blackHole", "c:1 r:1.5 d:40 t:0.5", "c:4"},
    {"bracer", "p:10", "p:70"},
    {"drillShot", "t:3 c:1 t:4 d:80", "c:4 d:150"},
    {"energyCube", "p:8", "p:45"},
    {"energyDrink", "p:2 t:10", "p:8 t:5"},
    {"mines", "c:1 t:3 d:150 r:1.2", "r:2.2 c:4"},
    {"rocket", "t:3 c:1 d:100 t:3", "d:180"},
    {"laser", "c:1", "d:150 c:3"},
    {"laserVortex", "c:3 r:2 d:50", "r:3.5 d:100"},
    {"missile", "c:1", "d:220 c:3"},
    {"earthquake", "c:1 d:100 r:2", "c:4"},
    {"penetrating", "d:80", "d:200"},
    {"raphenAttack", "raw", "raw"},
    {"andorAttack", "H:1 s:100", "H:4 s:150"},
    {"woodieAttack", "none", "none"},
    {"fidenAttack", "raw", "raw"},
    {"hadadAttack", "none", "none"},
    {"sawberAttack", "raw", "raw"},
    {"bladeUltimate", "raw", "raw"},
    {"bulletRain", "raw", "raw"},
    {"burnFiden", "t:3 c:1 d:50", "c:6"},
    {"circleLightning", "raw", "raw"},
    {"drillSawber", "raw", "raw"},
    {"kanikaAttack", "raw", "raw"},
    {"kanikaLaserVortex", "none", "none"},
    {"percentageCrit", "p:20", "p:150"},
    {"boosterExps", "p:10", "p:70"},
    {"groveAttack", "raw", "raw"},
    {"groveTurrent", "none", "none"},
    {"petDogAttack", "H:1 s:100", "H:3 s:150"},
    {"voBeo", "H:1 s:100", "H:4 s:150"},
    {"breakHpLimit", "twice:h:2", "twice:h:8"},
    {"healthByTime", "twice:h:1", "twice:h:4"},
    {"funkySpike", "t:4 c:1 d:50 t:3 S:4", "raw"},
    {"furiousAttack", "raw", "raw"},
};

class TalentTablesTest : public statetest::StateFixture {
protected:
    TalentTablesTest() { tabletest::UseContentFolder(); }
};

TEST_F(TalentTablesTest, EveryKindPutsItsLevelsValuesIntoTheText) {
    std::map<std::string, std::string> texts;
    for (const KindCase& kind : kKinds) {
        for (int level = 1; level <= 6; ++level) {
            // The six levels of each talent share one pattern, so results can differ only by the
            // values the table supplies.
            texts[engine::Format("describe_talent_{0}_level_{1}", kind.talent, level)] = kPattern;
        }
    }
    tabletest::UseTexts(texts);
    // The loop below runs over the fixed IDs 0 to 45, so the row count is checked before anything
    // is indexed.
    ASSERT_EQ(std::size(kKinds), 46u);
    for (int id = 0; id < 46; ++id) {
        const KindCase& kind = kKinds[id];
        // A row out of order stops the test here, before one talent's values are compared with
        // another's.
        ASSERT_EQ(ToName(static_cast<TalentID>(id)), kind.talent);
        const TalentDatabase* table = TableAssets::Load<TalentDatabase>(std::string("talents/") + kind.talent);
        ASSERT_NE(table, nullptr) << kind.talent;
        EXPECT_EQ(table->talentID, static_cast<TalentID>(id));
        EXPECT_EQ(table->GetTalentDescribe(1), Expected(kind.level1)) << kind.talent << " level 1";
        EXPECT_EQ(table->GetTalentDescribe(6), Expected(kind.level6)) << kind.talent << " level 6";
    }
}

TEST_F(TalentTablesTest, LaterLevelsTakeOnlyTheirOwnValuesAndSwitchKindsPassSomeLevelsRaw) {
    tabletest::UseTexts({{"describe_talent_sawBlade_level_2", kPattern},
                         {"describe_talent_axe_level_3", kPattern},
                         {"describe_talent_axe_level_5", kPattern},
                         {"describe_talent_superCannon_level_3", kPattern},
                         {"describe_talent_laserVortex_level_3", kPattern},
                         {"describe_talent_axe_level_7", kPattern}});
    const auto load = [](const char* name) { return TableAssets::Load<TalentDatabase>(std::string("talents/") + name); };
    // Level 1 of this talent fills four values, level 2 only the new count.
    EXPECT_EQ(load("sawBlade")->GetTalentDescribe(2), Expected("c:2"));
    EXPECT_EQ(load("axe")->GetTalentDescribe(3), Expected("raw"));
    EXPECT_EQ(load("axe")->GetTalentDescribe(5), Expected("raw"));
    EXPECT_EQ(load("axe")->GetTalentDescribe(7), Expected("raw"));
    EXPECT_EQ(load("superCannon")->GetTalentDescribe(3), Expected("c:3 r:1.2"));
    EXPECT_EQ(load("laserVortex")->GetTalentDescribe(3), Expected("r:2.5"));
}

TEST_F(TalentTablesTest, AListTheDesignersLeftShortLeavesTheTextUnfilled) {
    tabletest::UseTexts({{"describe_talent_sawBlade_level_3", kPattern}, {"name_talent_sawBlade", "Saw blades"}});
    SawBladeDatabase saws;
    saws.talentID = TalentID::sawBlade;
    // Two entries cover levels 1 and 2, so level 3 has no value. The text must come back with its
    // places open, and the log must name the talent.
    saws.countSaws = {1, 2};
    engine::LogCapture log;
    EXPECT_EQ(saws.GetTalentDescribe(3), kPattern);
    EXPECT_TRUE(log.Contains("sawBlade"));
    EXPECT_EQ(saws.talentName(), "Saw blades");
}

TEST_F(TalentTablesTest, FirstAppearIsStoredPerTalent) {
    SawBladeDatabase saws;
    saws.talentID = TalentID::sawBlade;
    EXPECT_FALSE(saws.firstAppear());
    saws.SetFirstAppear(true);
    EXPECT_TRUE(saws.firstAppear());
    // The flag is saved as 1 under "FirstAppear" plus the talent's name. Changing either part
    // would lose flags already saved.
    EXPECT_EQ(SavePrefs::GetInt("FirstAppearsawBlade", 0), 1);
}

}  // namespace
