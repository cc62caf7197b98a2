/*
 * Checks three talents that change the hero's hp or its maximum, by comparing the numbers on
 * heroData before and after known stretches of game time. Health() sets the starting point after
 * the hero is armed, and the talent is taken after that. The waits are chosen to fall just short
 * of a reload or just past it.
 */
#include <gtest/gtest.h>

#include "arsenal/talents/health/EnergyDrink_Attack.h"
#include "arsenal/talents/health/HealthByTime.h"
#include "arsenal/talents/health/IncreaseLimitHp.h"
#include "core/tables/talents/BreakLimitDatabase.h"
#include "core/tables/talents/EnergyDrinkDatabase.h"
#include "core/tables/talents/HealByTimeDataBase.h"
#include "arsenal/support/TalentFixture.h"

namespace {

using namespace arsenaltest;

class HealthTest : public TalentFixture {
protected:
    void Health(float hp, float maxHp) {
        heroData->maxHp = maxHp;
        heroData->SetHpCurrent(hp);
    }
};

TEST_F(HealthTest, AnEnergyDrinkRestoresAShareOfMaxHpNeverAboveIt) {
    auto& t = Table<EnergyDrinkDatabase>(TalentID::energyDrink, 0.0f, 0.0f);
    // Percentages, not ratios: 10 of a maximum of 100 gives 10, so 50 becomes 60, while 95 + 10 is
    // held at 100.
    t.percentageHeals = {10, 10, 10, 10, 10, 20};
    t.timeReloads = {5, 5, 5, 5, 5, 5};
    ArmedHero();
    struct Case {
        float from;
        float to;
    };
    bool taken = false;
    for (const Case c : {Case{50, 60}, Case{95, 100}}) {
        Health(c.from, 100);
        // Taken once, so both cases run at level 1; the second heal has to come from the 5 s
        // reload instead of a pick.
        if (!taken) Take(TalentID::energyDrink);
        taken = true;
        rt.Step();
        if (c.from == 95) Seconds(5.0f);
        EXPECT_FLOAT_EQ(heroData->hp, c.to) << c.from;
    }
}

TEST_F(HealthTest, HealthByTimeHealsAtThePickAndAgainTheNextFrame) {
    auto& t = Table<HealByTimeDataBase>(TalentID::healthByTime, 5.0f, 0.0f);
    t.ratioIncreaseHp = {0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.1f};
    ArmedHero();
    Health(100, 200);
    Take(TalentID::healthByTime);
    // 200 x 0.05 = 10 for each heal.
    EXPECT_FLOAT_EQ(heroData->hp, 110.0f) << "at the pick";
    rt.Step();
    EXPECT_FLOAT_EQ(heroData->hp, 120.0f) << "and the first attack in the next frame";
    // Stops just short of the 5 s reload; the next 0.2 s crosses it.
    Seconds(4.9f);
    EXPECT_FLOAT_EQ(heroData->hp, 120.0f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(heroData->hp, 130.0f) << "then every reload";
    EXPECT_TRUE(log.Contains("1 level talent"));
}

TEST_F(HealthTest, BreakingTheLimitAddsAFixedStepToMaxHpAtEveryReloadAndLeavesHpAlone) {
    auto& t = Table<BreakLimitDatabase>(TalentID::breakHpLimit, 2.0f, 0.0f);
    t.ratioIncreaseLimitHp = {0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.04f};
    ArmedHero();
    Health(300, 500);
    Take(TalentID::breakHpLimit);
    rt.Step();
    EXPECT_FLOAT_EQ(heroData->maxHp, 510.0f);
    EXPECT_TRUE(Part<IncreaseLimitHp>()->healObj->activeSelf()) << "each raise flashes";
    Seconds(2.05f);
    // 500 x 0.02 = 10 each time. A step worked out again from 510 would be 10.2 and end at 520.2.
    EXPECT_FLOAT_EQ(heroData->maxHp, 520.0f) << "the step was fixed at 500, not 510";
    EXPECT_FLOAT_EQ(heroData->hp, 300.0f);
}

}  // namespace
