/*
 * Checks how equipment pieces get their percentages, limits, ids, texts and stage totals. The
 * fixture registers two kinds of equipment and one general upgrade, so code that goes through the
 * registry finds the same objects the tests change. A piece is an id string in its kind's owned
 * list, with rank, level and slot kept as its properties. EquipmentValues then adds up the owned
 * pieces into one shared static result, which changes only when it is calculated again.
 */
#include "TableTestSupport.h"
#include "core/helpers/TextIcon.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/tables/equipment/EquipmentRankConverter.h"
#include "core/tables/equipment/EquipmentValues.h"
#include "core/tables/upgrades/GeneralUpgradeKinds.h"

#include <gtest/gtest.h>

namespace {

using tabletest::Paint;

class EquipmentTablesTest : public statetest::StateFixture {
protected:
    // The base constructor has already added an empty registry, and this one replaces it. It
    // stores addresses of the members below, not copies, so a later change to a member shows
    // through the registry.
    EquipmentTablesTest() {
        gun.equipmentID = EquipmentID::gun;
        gun.data.percentageDamage = 10;
        gun.data.percentageHp = 4;
        armor.equipmentID = EquipmentID::armor;
        armor.data.percentageHp = 8;
        damageUp.upgradeID = GeneralUpgradeID::increasePowerDamageEquipment;
        ResourcesData registry;
        registry.equipmentDatabases = {&gun, &armor};
        registry.generalUpgradeDatabases = {&damageUp};
        engine::Resources::Add("ResourcesData", std::move(registry));
    }

    EquipmentDatabase gun;
    EquipmentDatabase armor;
    GeneralUpgradeDatabase_increasePowerDamageEquipment damageUp;
};

TEST_F(EquipmentTablesTest, RankAndLevelRaiseThePercentagesInSinglePrecision) {
    const EquipmentData piece = gun.GetData({.rank = 2, .level = 3, .slotEquipped = 4});
    // 12.48 is 10 x 1.2 for the rank x 1.04 for two level steps. The comparison is exact, so
    // reordering the float operations can break it.
    EXPECT_EQ(piece.percentageDamage, 12.48f);
    EXPECT_EQ(EquipmentDatabase::GetValue(10, 2, 3), 12.48f);
    EXPECT_EQ(gun.data.percentageDamage, 10.0f);

    damageUp.SetLevel(10);  // + 10 %
    // The upgrade lifts damage from 10 to 11 and leaves health at 4.
    EXPECT_EQ(gun.GetData({.rank = 1, .level = 1}).percentageDamage, 10.0f * 1.1f);
    EXPECT_EQ(gun.GetData({.rank = 1, .level = 1}).percentageHp, 4.0f);
}

TEST_F(EquipmentTablesTest, LimitsAndPrices) {
    // Rank 1 allows level 5, so one upgrade from 4 reaches the cap. Rank 6 is the last rank and
    // allows level 30.
    gun.SetEquipmentProperty("1000001", {.rank = 1, .level = 4});
    EXPECT_FALSE(gun.IsMaxLevel("1000001"));
    gun.UpgradeLevelEquipment("1000001");
    EXPECT_TRUE(gun.IsMaxLevel("1000001"));
    EXPECT_EQ(gun.GetLevelMax("1000001"), 5);
    gun.SetEquipmentProperty("1000001", {.rank = 5, .level = 1});
    EXPECT_FALSE(gun.IsMaxRank("1000001"));
    gun.UpgradeRankEquipment("1000001");
    EXPECT_TRUE(gun.IsMaxRank("1000001"));
    EXPECT_EQ(EquipmentDatabase::GetLevelMax(6), 30);
    EXPECT_EQ(EquipmentDatabase::GetpriceUpgrade(6), 150);
    // An id in no list still reads as a fresh piece.
    EXPECT_EQ(armor.GetEquipmentProperty("1000001"), (EquipmentProperty{.rank = 1, .level = 1, .slotEquipped = -1}));
}

TEST_F(EquipmentTablesTest, OwnedListsKeepNewIdsUniqueAndRemoveTheFirstMatch) {
    for (int i = 0; i < 20; ++i) {
        const std::string id = gun.GetNewId();
        // The asserts stop the test before a malformed id reaches the later steps; std::stoi would
        // throw on text without a number.
        ASSERT_EQ(id.size(), 7u);
        ASSERT_GE(std::stoi(id), 1000000);
        ASSERT_LT(std::stoi(id), 9000000);
        // Adding the id at once gives the next GetNewId a longer list to avoid.
        gun.AddEquipment(id);
    }
    std::vector<std::string> ids = gun.GetEquipments();
    // std::unique only notices neighbouring duplicates, so the list has to be sorted first.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());

    armor.SetEquipments({"1", "2", "1"});
    // Only the leading "1" goes, leaving "2", "1"; removing the absent "9" changes nothing.
    armor.RemoveEquipment("1");
    armor.RemoveEquipment("9");
    EXPECT_EQ(armor.GetEquipments(), (std::vector<std::string>{"2", "1"}));
}

TEST_F(EquipmentTablesTest, TheNextLevelsGainShowsToTwoDecimalsHalfToEven) {
    const std::string up(TextIcon::up);
    EXPECT_EQ(EquipmentDatabase::GetAddition(false, 1.0f), "");
    // A gain that rounds to nothing is still shown, as a bare 0.
    EXPECT_EQ(EquipmentDatabase::GetAddition(true, 0.0049f), " <color=green>(" + up + "0)</color>");
    // 0.125 is exact in binary and therefore a true tie: half to even gives 0.12, half up would
    // give 0.13.
    EXPECT_EQ(EquipmentDatabase::GetAddition(true, 0.125f), " <color=green>(" + up + "0.12)</color>");
}

TEST_F(EquipmentTablesTest, DescribeHasOneLinePerPercentageAboveZero) {
    tabletest::UseTexts({{"describe_equipment_damage", "Damage +{0}%"}, {"describe_equipment_hp", "HP +{0}%"}});
    const std::string text = gun.GetDescribes({.rank = 1, .level = 1}, true);
    // One more level adds 2 % of the base: 0.2 on 10 and 0.08 on 4.
    EXPECT_EQ(text, "Damage +" + Paint("10", TextColor::damageColor) + "%" + EquipmentDatabase::GetAddition(true, 0.2f) +
                        "\nHP +" + Paint("4", TextColor::hpColor) + "%" + EquipmentDatabase::GetAddition(true, 0.08f));
    EquipmentDatabase bare;
    EXPECT_EQ(bare.GetDescribes({}, false), "");
}

TEST_F(EquipmentTablesTest, RankLetters) {
    EXPECT_EQ(EquipmentRankConverter::GetRankString(1), "C");
    EXPECT_EQ(EquipmentRankConverter::GetRankString(6), "XS");
    EXPECT_EQ(EquipmentRankConverter::GetRank("S"), 4);
    // An unknown letter gives 0, which is below the lowest rank.
    EXPECT_EQ(EquipmentRankConverter::GetRank("Z"), 0);
}

TEST_F(EquipmentTablesTest, TheStageSumCountsEveryOwnedPieceWornOrNot) {
    // The result is static, so this first call also replaces whatever an earlier test left there.
    EquipmentValues::CaculateData();
    EXPECT_EQ(EquipmentValues::current, EquipmentData{});
    gun.SetEquipments({"1234567"});
    armor.SetEquipments({"1234567", "7654321"});  // the same id in two kinds is two pieces
    armor.UseEquipment("1234567", 2);
    EquipmentValues::CaculateData();
    EXPECT_EQ(EquipmentValues::current.percentageDamage, 10.0f);
    // One gun gives 4 and two armor pieces give 8 each, 20 in total, although only one armor piece
    // is worn.
    EXPECT_EQ(EquipmentValues::current.percentageHp, 4.0f + 8.0f + 8.0f);
}

}  // namespace
