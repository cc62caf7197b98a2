/*
 * Tests the hero tables: upgrade prices, levels and skill points, the stats each skill raises, the
 * skill texts and unlocking. Tables come from one helper that fills in the id and the two base
 * stats, after which a test sets the hero's own stats through a cast to the concrete data type.
 * Skill levels are then set and GetData or GetDescribeSkill is read back. Two properties run
 * through the tests: readings are independent copies, and a copied table keeps the concrete type
 * of its stats.
 */
#include "TableTestSupport.h"
#include "core/tables/heroes/AndorDatabase.h"
#include "core/tables/heroes/GroveDatabase.h"
#include "core/tables/heroes/KanikaDatabase.h"
#include "core/tables/heroes/SawberDatabase.h"
#include "core/tables/heroes/WoodieDatabase.h"

#include <gtest/gtest.h>

namespace {

using statetest::EventLog;
using tabletest::Paint;

class HeroTablesTest : public statetest::StateFixture {
protected:
    // Works for any table with an id and `data` holding damage and maxHp. The table is returned by
    // value, so callers own it and its address differs from anything registered.
    template <typename Table>
    static Table Make(HeroID id, float damage, float maxHp) {
        Table table;
        table.heroID = id;
        table.data->damage = damage;
        table.data->maxHp = maxHp;
        return table;
    }
};

TEST_F(HeroTablesTest, UpgradePriceFollowsTheTableThenAddsEighteenHundredALevel) {
    AndorDatabase andor = Make<AndorDatabase>(HeroID::hero1, 10, 10);
    // Past the table each level adds 1800: level 10 costs 9000 + 1800 = 10800, and level 29 costs
    // 9000 + 20 x 1800 = 45000.
    const std::pair<int, int> cases[] = {{1, 2000}, {2, 2400}, {9, 9000}, {10, 10800}, {11, 12600}, {29, 45000}};
    for (const auto& [level, price] : cases) {
        andor.SetLevel(level);
        EXPECT_EQ(andor.priceUpgrade(), price) << "level " << level;
    }
    EXPECT_FALSE(andor.isMaxLevel());
    andor.SetLevel(30);
    EXPECT_TRUE(andor.isMaxLevel());
    // A plain table with no hero behind it has no price.
    EXPECT_EQ(HeroDatabase().priceUpgrade(), 0);
}

TEST_F(HeroTablesTest, ALevelBelowTheStartLevelReadsTheStartLevelAndCountsPointsFromIt) {
    AndorDatabase andor = Make<AndorDatabase>(HeroID::hero1, 10, 10);
    andor.levelStart = 5;
    // The lower level is accepted but reads back as 5. Skills 1 and 3 use up 1 + 2 points, leaving
    // 5 - 3 = 2; counted from level 2 the result would be negative.
    andor.SetLevel(2);
    andor.SetLevelSkill(1, 1);
    andor.SetLevelSkill(3, 2);
    EXPECT_EQ(andor.level(), 5);
    EXPECT_EQ(andor.upgradePoint(), 2);
}

TEST_F(HeroTablesTest, SkillsScaleDamageHpAndTheHerosOwnSkillOnACopy) {
    AndorDatabase andor = Make<AndorDatabase>(HeroID::hero1, 100, 1000);
    static_cast<AndorData&>(*andor.data).timeMainSkill = 5;
    andor.SetLevelSkill(1, 5);
    andor.SetLevelSkill(2, 3);
    andor.SetLevelSkill(3, 4);
    const auto stats = andor.GetData();
    // Skill 1 adds 12 % a level, giving 160; skill 2 adds 10 %, giving 1300; skill 3 adds 10 % to
    // the main skill's time, giving 7. The formulas repeat the float steps because the comparison
    // is exact.
    EXPECT_EQ(stats->damage, 100.0f * (1.0f + 0.12f * 5.0f));
    EXPECT_EQ(stats->maxHp, 1000.0f * (1.0f + 0.1f * 3.0f));
    EXPECT_EQ(static_cast<AndorData&>(*stats).timeMainSkill, 5.0f * (1.0f + 0.1f * 4.0f));

    // Two copies are independent of each other and of the asset.
    auto other = andor.GetData();
    // A shared object would carry this -1 into the other reading or into the asset.
    stats->damage = -1;
    EXPECT_EQ(other->damage, 100.0f * (1.0f + 0.12f * 5.0f));
    EXPECT_EQ(andor.data->damage, 100.0f);
    EXPECT_EQ(static_cast<AndorData&>(*andor.data).timeMainSkill, 5.0f);
}

TEST_F(HeroTablesTest, WoodiesSkillCountRoundsHalfToEven) {
    WoodieDatabase woodie = Make<WoodieDatabase>(HeroID::hero10, 10, 10);
    static_cast<WoodieData&>(*woodie.data).countActiveMainSkill = 3;
    // The counts fit 3 x (1 + 0.3 x level). Level 5 gives 7.5, which goes to the even 8, and level
    // 15 gives 16.5, which goes to the even 16 where half up would give 17.
    const std::pair<int, int> cases[] = {{0, 3}, {1, 4}, {5, 8}, {15, 16}};
    for (const auto& [skill3, count] : cases) {
        woodie.SetLevelSkill(3, skill3);
        EXPECT_EQ(static_cast<WoodieData&>(*woodie.GetData()).countActiveMainSkill, count) << "skill 3 at " << skill3;
    }
}

TEST_F(HeroTablesTest, GrovesRatioIsOneAndAHalfFromSkillThreeLevelTen) {
    GroveDatabase grove = Make<GroveDatabase>(HeroID::hero5, 10, 10);
    static_cast<GroveData&>(*grove.data).ratioDamge = 1.2f;
    // Nine and ten sit on either side of the threshold. The ratio is replaced by 1.5 and does not
    // grow further, as level 20 shows.
    for (int skill3 : {0, 9, 10, 20}) {
        grove.SetLevelSkill(3, skill3);
        EXPECT_EQ(static_cast<GroveData&>(*grove.GetData()).ratioDamge, skill3 > 9 ? 1.5f : 1.2f) << skill3;
    }
}

TEST_F(HeroTablesTest, DescribeTextsTakeTheScaledValuesInTheirColours) {
    tabletest::UseTexts({{"describe_skill1_hero_hero1", "hit {0}"},
                         {"describe_skill2_hero_hero1", "life {0}"},
                         {"describe_skill3_hero_hero1", "for {0}"},
                         {"describe_skill3_hero_hero5", "{0} and {1}"},
                         {"describe_skill3_hero_hero9", "{0} {1} {2}"},
                         {"describe_skill3_hero_hero10", "{0} {{shots}}"}});
    AndorDatabase andor = Make<AndorDatabase>(HeroID::hero1, 99.9f, 1000);
    static_cast<AndorData&>(*andor.data).timeMainSkill = 2.5f;
    andor.SetLevelSkill(2, 1);
    // Damage is truncated, so 99.9 reads 99, whereas the skill time below keeps its fraction as
    // 2.5.
    EXPECT_EQ(andor.GetDescribeSkill(1), "hit " + Paint("99", TextColor::damageColor));
    EXPECT_EQ(andor.GetDescribeSkill(2), "life " + Paint("1100", TextColor::hpColor));
    EXPECT_EQ(andor.GetDescribeSkill(3), "for " + Paint("2.5", TextColor::damageColor));
    // A missing text answers with a message naming the key instead of an empty string.
    EXPECT_EQ(andor.GetDescribeSkill(4), "Have no key describe_skill4_hero_hero1");

    GroveDatabase grove = Make<GroveDatabase>(HeroID::hero5, 10, 10);
    static_cast<GroveData&>(*grove.data).timeMainSkill = 4;
    static_cast<GroveData&>(*grove.data).ratioDamge = 1.125f;  // 112.5 rounds to the even 112
    // 1.125 is exact in binary, so 112.5 is a real tie. The ratio is shown as a percentage.
    EXPECT_EQ(grove.GetDescribeSkill(3),
              Paint("4", TextColor::timeColor) + " and " + Paint("112", TextColor::percentageColor));

    SawberDatabase sawber = Make<SawberDatabase>(HeroID::hero9, 10, 10);
    auto& saws = static_cast<SawberData&>(*sawber.data);
    saws.countSawMainSkill = 3;
    saws.damageMainSkill = 2.5f;
    saws.timeMainSkill = 6;
    // The saw count is the one value here without a colour.
    EXPECT_EQ(sawber.GetDescribeSkill(3),
              "3 " + Paint("2.5", TextColor::damageColor) + " " + Paint("6", TextColor::timeColor));

    WoodieDatabase woodie = Make<WoodieDatabase>(HeroID::hero10, 10, 10);
    static_cast<WoodieData&>(*woodie.data).countActiveMainSkill = 3;
    // Doubled braces in the text come out as single literal ones and are not taken as a
    // placeholder.
    EXPECT_EQ(woodie.GetDescribeSkill(3), Paint("3", TextColor::damageColor) + " {shots}");
}

TEST_F(HeroTablesTest, UnlockingKanikaEndsHerOfferBeforeTheUnlockIsAnnounced) {
    KanikaDatabase kanika = Make<KanikaDatabase>(HeroID::hero8, 10, 10);
    // The log has to exist before Unlock, since it records only what is posted after it
    // subscribes.
    EventLog log;
    kanika.Unlock();
    EXPECT_TRUE(kanika.unlocked());
    EXPECT_FALSE(GameDatas::IsActivateBoard(BoardID::saleHeroKanika));
    // An assert, because the next lines index into the list.
    ASSERT_EQ(log.posts.size(), 2u);
    // Searching backwards from position 0 makes rfind a test for a prefix. The colon keeps an id
    // such as 1 from matching 12, and the argument is left open.
    EXPECT_EQ(log.posts[0].rfind(std::to_string(static_cast<int>(EventID::ActivateBoardChanged)) + ":", 0), 0u);
    EXPECT_EQ(log.posts[1], EventLog::Post(EventID::HeroUnlocked, "HeroID hero8"));
}

TEST_F(HeroTablesTest, ACopiedTableHasItsOwnStatsOfItsOwnKind) {
    GroveDatabase grove = Make<GroveDatabase>(HeroID::hero5, 10, 10);
    const HeroDatabase& base = grove;
    GroveDatabase copy = grove;
    // Writing to the copy must not reach the original, so the stats are duplicated along with the
    // table.
    copy.data->damage = 50;
    EXPECT_EQ(base.data->damage, 10.0f);
    // The duplicate is still a GroveData; copying through the base type would have lost the hero's
    // own fields.
    EXPECT_NE(dynamic_cast<GroveData*>(copy.data.get()), nullptr);
}

}  // namespace
