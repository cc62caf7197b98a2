/*
 * Pins the prices, scaled stats and description texts of the drone and vehicle tables. A test
 * builds a table on the stack, writes base stats through its `data` pointer, picks a level and
 * compares what the table reports with numbers worked out by hand. Drones take the level from
 * SetLevel, while vehicles also accept it as an argument to GetData and GetDescribe. Base stats in
 * `data` must survive each reading, because the scaled values belong to a copy.
 */
#include "TableTestSupport.h"
#include "core/tables/drones/BatDataBase.h"
#include "core/tables/drones/CoronDatabase.h"
#include "core/tables/drones/DroneCommingSoonDatabase.h"
#include "core/tables/drones/FronzyDatabase.h"
#include "core/tables/drones/TornadoDatabase.h"
#include "core/tables/vehicles/VehicleBurnDatabase.h"
#include "core/tables/vehicles/VehicleFreezeGunDatabase.h"
#include "core/tables/vehicles/VehicleHealDatabase.h"
#include "core/tables/vehicles/VehicleLightningDatabase.h"
#include "core/tables/vehicles/VehicleShieldDatabase.h"

#include <gtest/gtest.h>

namespace {

using tabletest::Paint;

class DroneVehicleTablesTest : public statetest::StateFixture {};

TEST_F(DroneVehicleTablesTest, DronePricesStopRisingAfterLevelTen) {
    BatDataBase bat;
    bat.droneID = DroneID::bat;
    FronzyDatabase fronzy;
    fronzy.droneID = DroneID::fronzy;
    CoronDatabase coron;
    coron.droneID = DroneID::coron;
    struct Case {
        // A reference, since a DroneDatabase held by value would be sliced to its base part and
        // lose the drone's own type.
        DroneDatabase& drone;
        int level, price;
    };
    // Bat costs 5800 at level 10 and again at 25, which pins the plateau. Level 0 costs the same
    // 1000 as level 1, so a level below the first still has a price.
    const Case cases[] = {{bat, 1, 1000}, {bat, 10, 5800}, {bat, 25, 5800}, {fronzy, 1, 1500}, {fronzy, 11, 8400},
                          {coron, 4, 3500}, {bat, 0, 1000}};
    for (const Case& c : cases) {
        c.drone.SetLevel(c.level);
        EXPECT_EQ(c.drone.priceUpgrade(), c.price) << ToName(c.drone.droneID) << " at " << c.level;
    }
}

TEST_F(DroneVehicleTablesTest, DroneStatsScaleWithTheLevelOnACopy) {
    BatDataBase bat;
    bat.droneID = DroneID::bat;
    bat.data->damage = 10;
    // The cast is unchecked: it holds only while BatDataBase fills `data` with a BatData.
    static_cast<BatData&>(*bat.data).damageSkill = 20;
    EXPECT_EQ(bat.GetData()->damage, 10.0f);  // never raised: level 1
    bat.SetLevel(6);
    const auto stats = bat.GetData();
    // Level 6 is five steps above level 1, so damage is 10 x 1.1 = 11 and the skill 20 x 1.5 = 30.
    // EXPECT_EQ compares floats exactly, hence the written-out float arithmetic.
    EXPECT_EQ(stats->damage, 10.0f * (1.0f + 0.02f * 5.0f));
    EXPECT_EQ(static_cast<BatData&>(*stats).damageSkill, 20.0f * (1.0f + 0.1f * 5.0f));
    // Scaling the asset in place would compound the bonus with every reading.
    EXPECT_EQ(static_cast<BatData&>(*bat.data).damageSkill, 20.0f);

    FronzyDatabase fronzy;
    fronzy.droneID = DroneID::fronzy;
    auto& frost = static_cast<FronzyData&>(*fronzy.data);
    frost.damageSkill = 10;
    frost.timeFreezeSkill = 2;
    fronzy.SetLevel(11);
    const auto frozen = fronzy.GetData();
    // Ten steps give 10 x 1.2 and 2 x 1.5, that is 2 % and 5 % a step. The float comparison here
    // tolerates a few units of rounding.
    EXPECT_FLOAT_EQ(static_cast<FronzyData&>(*frozen).damageSkill, 12.0f);
    EXPECT_FLOAT_EQ(static_cast<FronzyData&>(*frozen).timeFreezeSkill, 3.0f);

    DroneCommingSoonDatabase placeholder;
    placeholder.data->damage = 7;
    // The placeholder ignores its level: at 9 the upgrade still costs nothing and damage stays 7.
    placeholder.SetLevel(9);
    EXPECT_TRUE(placeholder.commingSoon());
    EXPECT_EQ(placeholder.priceUpgrade(), 0);
    EXPECT_EQ(placeholder.GetData()->damage, 7.0f);
}

TEST_F(DroneVehicleTablesTest, DroneSkillTextsShowTheLevelsValues) {
    tabletest::UseTexts({{"describe_skill_drone_tornado", "{0} x {1}"},
                         {"describe_skill_drone_comingSoon", "soon {0}"},
                         {"name_skill_drone_tornado", "Twin storms"}});
    TornadoDatabase tornado;
    tornado.droneID = DroneID::tornado;
    auto& storm = static_cast<TornadoData&>(*tornado.data);
    storm.countTornadoSkill = 4;
    storm.damageSkill = 10;
    tornado.SetLevel(6);
    EXPECT_EQ(tornado.nameSkill(), "Twin storms");
    // The count stays 4 at level 6, while damage grows by five steps of 2 % from 10 to 11.
    EXPECT_EQ(tornado.describeSkill(), Paint("4", TextColor::countColor) + " x " + Paint("11", TextColor::damageColor));
    // The placeholder's text comes back with its {0} unfilled.
    EXPECT_EQ(DroneCommingSoonDatabase().describeSkill(), "soon {0}");
}

TEST_F(DroneVehicleTablesTest, VehiclePricesAndTheLevelCap) {
    VehicleShieldDatabase shield;
    shield.vehicleID = VehicleID::shield;
    EXPECT_EQ(shield.priceUpgrade(), 90);
    // The static form takes the level being bought, the member the level already held: level 1 and
    // argument 2 both give 90, just as 29 and 30 give 930.
    EXPECT_EQ(VehicleDatabase::GetPriceUpgrade(2), 90);
    shield.SetLevel(29);
    EXPECT_EQ(shield.priceUpgrade(), 930);
    EXPECT_EQ(VehicleDatabase::GetPriceUpgrade(30), shield.priceUpgrade());
    EXPECT_FALSE(shield.isMaxLevel());
    shield.SetLevel(30);
    EXPECT_TRUE(shield.isMaxLevel());
}

TEST_F(DroneVehicleTablesTest, EachVehicleGrowsItsOwnStat) {
    VehicleFreezeGunDatabase freeze;
    auto& cold = static_cast<VehicleFreezeData&>(*freeze.data);
    cold.damage = 10;
    cold.timeFreeze = 2;
    const auto frozen = freeze.GetData(11);
    EXPECT_EQ(static_cast<VehicleFreezeData&>(*frozen).damage, 10.0f);
    // Ten steps of 10 % double the freeze time from 2 to 4; damage does not grow.
    EXPECT_EQ(static_cast<VehicleFreezeData&>(*frozen).timeFreeze, 2.0f * (10.0f * 0.1f + 1.0f));

    VehicleShieldDatabase shield;
    auto& guard = static_cast<VehicleShieldData&>(*shield.data);
    guard.timeAttack = 15;
    guard.timeShield = 3;
    const auto guarded = shield.GetData(26);
    // Twenty-five steps double 3 to 6, which is 4 % a step, and the attack time keeps its 15.
    EXPECT_EQ(static_cast<VehicleShieldData&>(*guarded).timeShield, 6.0f);
    EXPECT_EQ(static_cast<VehicleShieldData&>(*guarded).timeAttack, 15.0f);
    EXPECT_EQ(guard.timeShield, 3.0f);
}

TEST_F(DroneVehicleTablesTest, VehicleTextsTruncateWholeNumbersAndCutTimesToTwoDecimals) {
    tabletest::UseTexts({{"describe_vehicle_burn", "{0}/{1}"},
                         {"describe_vehicle_lightning", "{0}/{1}"},
                         {"describe_vehicle_heal", "{0}/{1}"}});
    VehicleBurnDatabase burn;  // the class defaults: 10 s of 10 damage
    burn.vehicleID = VehicleID::burn;
    EXPECT_EQ(burn.GetDescribe(1), Paint("10", TextColor::timeColor) + "/" + Paint("10", TextColor::damageColor));
    EXPECT_EQ(burn.GetDescribe(2), Paint("10", TextColor::timeColor) + "/" + Paint("11", TextColor::damageColor));

    VehicleLightningDatabase lightning;
    lightning.vehicleID = VehicleID::lightning;
    auto& bolt = static_cast<VehicleLightningData&>(*lightning.data);
    bolt.damage = 45.9f;
    bolt.timeAttack = 1.239f;
    // Rounding would show 46 and 1.24 here, so these inputs tell truncation from rounding.
    EXPECT_EQ(lightning.GetDescribe(1), Paint("45", TextColor::damageColor) + "/" + Paint("1.23", TextColor::timeColor));

    VehicleHealDatabase heal;
    heal.vehicleID = VehicleID::heal;
    auto& mend = static_cast<VehicleHealData&>(*heal.data);
    mend.percentageHeal = 5;
    mend.timeAttack = 12;
    heal.SetLevel(3);
    // describe() uses the level set above, unlike GetDescribe, which is handed one. The heal rises
    // from 5 to 6 and the time stays 12.
    EXPECT_EQ(heal.describe(), Paint("6", TextColor::hpColor) + "/" + Paint("12", TextColor::timeColor));
}

}  // namespace
