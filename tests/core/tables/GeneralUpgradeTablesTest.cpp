/*
 * Covers the general upgrades: their prices in three currencies, the value and text at a given
 * level, the level track of the special upgrade, and the repair of stored levels. Prices and
 * values are asked for with an explicit level, so those tests need nothing stored. The current
 * value, the special level and the repair do depend on stored levels, which the fixture starts
 * empty. The repair also needs its upgrades in the registry, where it finds them.
 */
#include "TableTestSupport.h"
#include "core/tables/upgrades/GeneralUpgradeKinds.h"
#include "core/tables/upgrades/GeneralUpgradeRepair.h"
#include "menu/upgrades/SpecialUpgrade.h"

#include <gtest/gtest.h>

namespace {

class GeneralUpgradeTablesTest : public statetest::StateFixture {};

TEST_F(GeneralUpgradeTablesTest, GoldAndGemPricesRoundHalfToEven) {
    GeneralUpgradeDatabase_InscreaseDamage damage;
    // The price still climbs at 54 and stands at 30000 from 55 on, so the last three pairs pin
    // both sides of that limit.
    const std::pair<int, int> gold[] = {{1, 500}, {5, 700}, {10, 1500}, {15, 2700}, {45, 20700}, {54, 29700}, {55, 30000}, {90, 30000}};
    for (const auto& [level, price] : gold) EXPECT_EQ(damage.GetPriceGold(level), price) << "level " << level;
    // A currency the upgrade is not sold for answers 0, which is not a free offer.
    EXPECT_EQ(damage.GetPriceGem(10), 0);

    GeneralUpgradeDatabase_decreaseDamageBoss boss;
    const std::pair<int, int> gems[] = {{1, 50}, {6, 150}, {10, 250}, {30, 650}, {90, 1650}};
    for (const auto& [level, price] : gems) EXPECT_EQ(boss.GetPriceGem(level), price) << "level " << level;
    EXPECT_EQ(boss.GetPriceGold(10), 0);

    GeneralUpgradeDatabase_critX10 crit;
    EXPECT_EQ(crit.GetPriceAncientCoin(20), 16);
    // The coin price jumps from 16 to 100 between levels 20 and 21.
    EXPECT_EQ(crit.GetPriceAncientCoin(21), 100);
    EXPECT_EQ(crit.GetPriceGem(20), 0);
}

TEST_F(GeneralUpgradeTablesTest, ValuesByKind) {
    GeneralUpgradeDatabase_decreaseDamageCollisionWithEnemy touch;
    GeneralUpgradeDatabase_increaseBaseDamageSpirit spirit;
    GeneralUpgradeDatabase_InscreaseHp hp;
    GeneralUpgradeDatabase_critX10 crit;
    GeneralUpgradeDatabase_selectTalentImediate pick;
    struct Case {
        // Held by reference so that each case keeps its own kind; a copy would be sliced to the
        // base.
        const GeneralUpgradeDatabase& upgrade;
        int level;
        float value;
        const char* shortText;
    };
    // The touch value moves only at full tens: 7.5 from 0 to 9, then 10 from 10 to 19. Thousands
    // are shortened, so 1500 reads 1.5k, and the critX10 value drops back to 0 at level 21.
    const Case cases[] = {{touch, 0, 7.5f, "7.5%"}, {touch, 9, 7.5f, "7.5%"}, {touch, 10, 10, "10%"}, {touch, 19, 10, "10%"},
                          {spirit, 25, 20, "20%"},  {hp, 3, 1500, "1.5k"},  {crit, 20, 1, "1%"},    {crit, 21, 0, "0%"},
                          {crit, 70, 2, "2%"},      {pick, 1, 0, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.upgrade.GetValue(c.level), c.value) << ToName(c.upgrade.upgradeID) << " " << c.level;
        EXPECT_EQ(c.upgrade.GetShortDescribe(c.level), c.shortText) << c.level;
    }
}

TEST_F(GeneralUpgradeTablesTest, TheCurrentValueIsZeroUntilBought) {
    GeneralUpgradeDatabase_decreaseDamageBoss boss;
    boss.upgradeID = GeneralUpgradeID::decreaseDamageBoss;
    // GetValue can be above zero at level 0, as the 7.5 in the cases above shows, so the unbought
    // state needs its own answer here.
    EXPECT_EQ(boss.GetCurrentValue(), 0.0f);
    EXPECT_FALSE(boss.activate());
    boss.SetLevel(12);
    EXPECT_EQ(boss.GetCurrentValue(), 10.0f);

    tabletest::UseTexts({{"describe_general_upgrade_decreaseDamageBoss", "less {0}"}});
    // The text follows the level passed in, 30, and not the stored 12.
    EXPECT_EQ(boss.GetDescribe(30), "less <color=#FFEB04FF>15</color>");
}

TEST_F(GeneralUpgradeTablesTest, SpecialTrackRules) {
    // Levels on the track include 1, 3, 5, 95 and 100, with 101 standing for past the end. A level
    // off the track, such as 2 or 4, costs 100 and leads straight to 101.
    EXPECT_EQ(SpecialUpgrade::GetPriceUpgrade(1), 1);
    EXPECT_EQ(SpecialUpgrade::GetPriceUpgrade(95), 90);
    EXPECT_EQ(SpecialUpgrade::GetPriceUpgrade(2), 100);
    EXPECT_EQ(SpecialUpgrade::GetNextLevel(3), 5);
    EXPECT_EQ(SpecialUpgrade::GetNextLevel(100), 101);
    EXPECT_EQ(SpecialUpgrade::GetNextLevel(4), 101);
    // This is the way back from the next level to the one bought: 5 gives 3 and 100 gives 95. Both
    // -1 and 101 mean the whole track is bought, and 0 means none of it.
    const std::pair<int, int> fromNext[] = {{-1, 100}, {101, 100}, {0, 0}, {1, 1}, {2, 2}, {3, 1}, {5, 3}, {100, 95}};
    for (const auto& [next, bought] : fromNext) EXPECT_EQ(SpecialUpgrade::GetLevelUpgradedFromNextLevel(next), bought) << next;
    // A negative stored level reads as the end of the track.
    GameDatas::SetLevelSpecialUpgrade(-4);
    EXPECT_EQ(SpecialUpgrade::GetLevelCurrent(), 101);
}

TEST_F(GeneralUpgradeTablesTest, TheRepairRunsOnceOverTheSpecialUpgradesOnly) {
    GeneralUpgradeDatabase_InscreaseDamage damage;
    GeneralUpgradeDatabase_selectTalentImediate pick;
    GeneralUpgradeDatabase_healOnSelectTalent heal;
    GeneralUpgradeDatabase_critX10 crit;
    GeneralUpgradeDatabase_critX100 crit100;
    damage.upgradeID = GeneralUpgradeID::increaseDamage;
    pick.upgradeID = GeneralUpgradeID::selectTalentImediate;
    heal.upgradeID = GeneralUpgradeID::healOnSelectTalent;
    crit.upgradeID = GeneralUpgradeID::critX10;
    crit100.upgradeID = GeneralUpgradeID::critX100;
    ResourcesData registry;
    // The null entry checks that the repair steps over gaps in the list.
    registry.generalUpgradeDatabases = {&damage, nullptr, &pick, &heal, &crit, &crit100};
    engine::Resources::Add("ResourcesData", std::move(registry));
    damage.SetLevel(5);
    pick.SetLevel(3);
    heal.SetLevel(5);
    crit.SetLevel(1);
    // Created after the levels are set, so their own posts stay out of the log and the empty check
    // below speaks for the repair alone.
    statetest::EventLog log;

    GeneralUpgradeRepair::Repair();
    EXPECT_EQ(SavePrefs::GetInt("RepairedLevelSpecialUpgrade", 0), 1);
    EXPECT_EQ(damage.level(), 5);
    // The special upgrades drop from 3 to 1 and from 5 to 3, while level 1 and the unbought 0
    // stay. The ordinary damage upgrade keeps its 5.
    EXPECT_EQ(pick.level(), 1);
    EXPECT_EQ(heal.level(), 3);
    EXPECT_EQ(crit.level(), 1);
    EXPECT_EQ(crit100.level(), 0);
    EXPECT_TRUE(log.posts.empty());

    // The stored marker is now 1, and a second call leaves the lowered levels as they are.
    GeneralUpgradeRepair::Repair();
    EXPECT_EQ(pick.level(), 1);
    EXPECT_EQ(heal.level(), 3);
}

}  // namespace
