/*
 * Exercises the shared attack loop of Weapon_Attack through two minimal weapons, one that runs
 * from birth and one that a talent wakes. The fixture fills talent tables by hand, registers them
 * and then makes the hero; Weapon() hangs a weapon under that hero and starts its life. From there
 * a test changes equipment, upgrades or talents and reads back the damage packet, the multipliers
 * or a counter that Attack() raises. Talents reach a living weapon as changes, so the order is
 * weapon first, talent second.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "arsenal/weapons/Weapon_Attack.h"
#include "battle/hero/HeroFixture.h"
#include "core/events/EventDispatcher.h"
#include "core/tables/talents/AndorAttackDatabase.h"
#include "core/tables/talents/BracerDatabase.h"
#include "core/tables/talents/EnergyCubeDatabase.h"
#include "core/tables/talents/PercentageCritDatabase.h"
#include "core/tables/talents/SawBladeDatabase.h"

namespace {

using namespace herotest;

// A hero's basic weapon: always active, on the rhythm of its hero's attack talent table.
class BasicWeapon : public Weapon_Attack {
public:
    const AndorAttackDatabase* table = nullptr;
    int attacks = 0;
    float timeAttack() const override { return TableTimeAttack(table); }
    bool active() const override { return true; }
    void Attack() override { ++attacks; }
    void Awake() override {
        Weapon_Attack::Awake();
        table = FetchTalent<AndorAttackDatabase>(TalentID::andorAttack);
    }
};

// A talent weapon: asleep until its talent is taken, then on that level's numbers.
class TalentWeapon : public Weapon_Attack {
public:
    const SawBladeDatabase* table = nullptr;
    bool Activate = false;
    int saws = 0;
    int attacks = 0;
    float timeAttack() const override { return TableTimeAttack(table); }
    bool active() const override { return Activate; }
    void Attack() override { ++attacks; }
    void Awake() override {
        Weapon_Attack::Awake();
        table = FetchTalent<SawBladeDatabase>(TalentID::sawBlade);
    }
    void Start() override {
        Weapon_Attack::Start();
        // The event is raised for other talents too, so the handler first filters for its own.
        // OwnTalentLevel gives nothing for another talent, and leaving there keeps Activate false;
        // a missing table also ends it, because the count comes from there.
        EventDispatcher::AddEvent(EventID::TalentChanged, *this, [this](const std::any& a) {
            const auto level = OwnTalentLevel(a, TalentID::sawBlade);
            if (!level || !table) return;
            Activate = true;
            if (auto count = PerLevel(table->countSaws, *level)) saws = *count;
            // Drops the wait in progress, so a freshly taken talent attacks on the next frame
            // instead of after a full timeLoad.
            ResetAttack();
        });
        Activate = false;
    }
};

class WeaponAttackTest : public HeroFixture {
protected:
    WeaponAttackTest() {
        crit.talentID = TalentID::percentageCrit;
        // The lists hold one value per talent level, counted from 0: the first AddTalent reads 50
        // here, a third would read 70.
        crit.percentageDamageCritIncrease = {50, 60, 70, 80, 90, 100};
        cube.talentID = TalentID::energyCube;
        cube.percentageReduceReloads = {50, 60, 70, 80, 90, 95};
        bracer.talentID = TalentID::bracer;
        bracer.percentageTimeIncrease = {20, 30, 40, 50, 60, 70};
        andor.talentID = TalentID::andorAttack;
        andor.timeLoad = 2.0f;
        saw.talentID = TalentID::sawBlade;
        saw.timeLoad = 1.0f;
        saw.countSaws = {2, 3, 4, 5, 6, 8};
        for (TalentDatabase* t : std::initializer_list<TalentDatabase*>{&crit, &cube, &bracer, &andor, &saw}) AddTalentTable(*t);
        MakeHero();
    }
    template <typename W>
    W& Weapon(float delay = 0.0f) {
        GameObject& o = GameObject::Create("Weapon", {.parent = &heroData->transform()});
        auto& w = o.AddComponent<W>();
        w.timeDelayToAttack = delay;
        // The step gives Start its frame, where TalentWeapon subscribes to talent changes; a
        // talent added earlier would go unheard. OnObjectInited then begins the life with the
        // bonuses at their defaults.
        rt.Step(1);
        w.OnObjectInited();
        return w;
    }

    PercentageCritDatabase crit;
    EnergyCubeDatabase cube;
    BracerDatabase bracer;
    AndorAttackDatabase andor;
    SawBladeDatabase saw;
};

TEST_F(WeaponAttackTest, CriticalRollsMultiplyThePacketAndMarkIt) {
    struct Case {
        const char* what;
        float equipmentCrit;
        float x10;
        float x100;
        float damage;
        DamagerInfo info;
    };
    const Case cases[] = {
        {"no chance at all", -3, 0, 0, 100, DamagerInfo::none},
        {"a crit chance above 96 always lands", 97, 0, 0, 200, DamagerInfo::crit},
        {"x10 needs no critical hit", -3, 100, 0, 1000, DamagerInfo::crit},
        {"x10 and x100 together", -3, 100, 100, 100000, DamagerInfo::crit},
        {"all three", 97, 100, 100, 200000, DamagerInfo::crit},
    };
    BasicWeapon& weapon = Weapon<BasicWeapon>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EquipmentValues::current.percentageCrit = c.equipmentCrit;
        Upgrade(GeneralUpgradeID::critX10, c.x10);
        Upgrade(GeneralUpgradeID::critX100, c.x100);
        // Critical hits are rolled, so one packet proves little; forty in a row leave a merely
        // likely outcome little room to pass. The factors multiply: 100 x 2 x 10 x 100 gives the
        // 200000 of the last row.
        for (int i = 0; i < 40; ++i) {
            const Damager packet = weapon.damager();
            ASSERT_FLOAT_EQ(packet.damage, c.damage);
            ASSERT_EQ(packet.info, c.info);
            ASSERT_EQ(packet.taker.Get(), &weapon);
        }
    }
}

TEST_F(WeaponAttackTest, TheCritTalentForcesFivePacketsAndAFreshLifeDropsTheBonuses) {
    EquipmentValues::current.percentageCrit = -3;
    BasicWeapon& weapon = Weapon<BasicWeapon>();
    // The level 0 bonus of 50 adds to the critical double: 100 x (2 + 0.5) = 250. With equipment
    // at -3 no ordinary roll lands, so the five critical packets come from the talent.
    GamePlay_Data::AddTalent(TalentID::percentageCrit);
    for (int i = 0; i < 5; ++i) {
        const Damager packet = weapon.damager();
        EXPECT_FLOAT_EQ(packet.damage, 250);
        EXPECT_EQ(packet.info, DamagerInfo::crit);
    }
    EXPECT_FLOAT_EQ(weapon.damager().damage, 100) << "the sixth is critical only by its roll";

    GamePlay_Data::AddTalent(TalentID::energyCube);
    GamePlay_Data::AddTalent(TalentID::bracer);
    // Cube level 0 cuts reloads by 50 percent, hence 0.5; bracer level 0 lengthens life by 20
    // percent, hence 1.2 from a life of 1.
    EXPECT_FLOAT_EQ(weapon.timeAttackMultiply, 0.5f);
    EXPECT_FLOAT_EQ(weapon.timeLife(), 1.2f);
    weapon.OnObjectInited();
    EXPECT_FLOAT_EQ(weapon.timeAttackMultiply, 1.0f);
    EXPECT_FLOAT_EQ(weapon.timeLifeMultiply, 1.0f);
    EXPECT_FLOAT_EQ(weapon.percentageIncreaseDamageCrit, 0.0f);
}

TEST_F(WeaponAttackTest, TheBasicWeaponKeepsItsHerosAttackRhythmAndAReloadTalentCutsARunningWait) {
    BasicWeapon& weapon = Weapon<BasicWeapon>(0.5f);
    ASSERT_EQ(GamePlay_Data::GetLevelTalent(TalentID::andorAttack), 0);
    // Attacks fall due at about 0.5 s (the delay) and 2.5 s (delay plus timeLoad). The looks at
    // 0.4, 0.6, 2.4 and 2.7 s bracket both.
    Seconds(0.4f);
    EXPECT_EQ(weapon.attacks, 0);
    Seconds(0.2f);
    EXPECT_EQ(weapon.attacks, 1);
    Seconds(1.8f);
    EXPECT_EQ(weapon.attacks, 1);
    Seconds(0.3f);
    EXPECT_EQ(weapon.attacks, 2);
    // 1.5 s into the next 2 s wait; halving the reload ends it at once.
    Seconds(1.5f);
    GamePlay_Data::AddTalent(TalentID::energyCube);
    rt.Step(2);
    EXPECT_EQ(weapon.attacks, 3);
}

TEST_F(WeaponAttackTest, ANoWaitWeaponAttacksOncePerFrame) {
    andor.timeLoad = 0.0f;
    BasicWeapon& weapon = Weapon<BasicWeapon>();
    rt.Step(2);
    // Setup frames may have attacked already, so the difference is what counts: ten frames, ten
    // attacks.
    const int before = weapon.attacks;
    rt.Step(10);
    EXPECT_EQ(weapon.attacks - before, 10);
}

TEST_F(WeaponAttackTest, ATalentWeaponSleepsUntilItsTalentThenReadsThatLevel) {
    TalentWeapon& weapon = Weapon<TalentWeapon>();
    Seconds(3);
    // Another talent raises the same event; the weapon must sleep through it.
    GamePlay_Data::AddTalent(TalentID::bracer);
    Seconds(1);
    EXPECT_EQ(weapon.attacks, 0);
    EXPECT_FALSE(weapon.Activate);

    GamePlay_Data::AddTalent(TalentID::sawBlade);
    rt.Step(1);
    EXPECT_EQ(weapon.attacks, 1);
    EXPECT_EQ(weapon.saws, 2);
    GamePlay_Data::AddTalent(TalentID::sawBlade);
    GamePlay_Data::AddTalent(TalentID::sawBlade);
    // Three takings walk levels 0, 1 and 2, so the count goes 2, 3, 4.
    EXPECT_EQ(weapon.saws, 4);
}

}  // namespace
