// The vehicle weapons: the aiming loop and its rhythm, hell fire, and what each gun and support
// car does once hitched.
#include <gtest/gtest.h>

#include "arsenal/vehicles/VehicleAnimation.h"
#include "arsenal/vehicles/VehicleFixture.h"
#include "arsenal/vehicles/Vehicle_Attack.h"
#include "arsenal/vehicles/Vehicle_Burn_Attack.h"
#include "arsenal/vehicles/Vehicle_HellFire.h"
#include "arsenal/vehicles/Vehicle_Lightning_Attack.h"
#include "arsenal/vehicles/Vehicle_MachineGun_Attack.h"
#include "arsenal/vehicles/Vehicle_MagnetAttack.h"
#include "battle/damage/Base_Shield.h"
#include "battle/damage/ObjectInit.h"
#include "battle/pickups/ItemDiamond.h"
#include "battle/projectiles/Burn.h"
#include "battle/stage/GamePlay_Controller.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/vehicles/Vehicle_Data.h"
#include "core/tables/vehicles/VehicleMachineGunDatabase.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/FindObjects.h"

namespace vehicletest {
namespace {

// An aiming weapon that records what its loop asks of it.
class ProbeAttack : public Vehicle_Attack {
public:
    // One entry per attack, in step with `times`: the same index gives the target and the moment
    // of that attack.
    std::vector<const GameObject*> attacked;
    std::vector<float> times;
    int idles = 0;
    // Counts searches for targets, including those that find nothing, which makes the loop's
    // polling visible.
    int looks = 0;
    // Only records, so foes lose no health to the probe and stay available as targets.
    void Attack(GameObject& at) override {
        attacked.push_back(&at);
        times.push_back(Time::time());
    }
    void Idle() override { ++idles; }
    void CollectTargets(std::vector<GameObject*>& out) override {
        ++looks;
        // The base class still does the search, so range and layer rules are the game's own.
        Vehicle_Attack::CollectTargets(out);
    }
};

class VehicleWeaponsTest : public VehicleFixture {
protected:
    VehicleWeaponsTest() {
        // The fixture fills a table of its own, so these tests don't depend on the content's
        // balance values. The cast is unchecked and holds only while this database type carries
        // VehicleMachineGunData.
        table.vehicleID = VehicleID::machineGun;
        auto& stats = static_cast<VehicleMachineGunData&>(*table.data);
        stats.damage = 10.0f;
        stats.range = 3.0f;
        stats.timeAttack = 1.0f;
    }
    // A probe of `table`'s stats, hitched (its loop started) where it stands.
    ProbeAttack& Probe(Vector3 at = Vector3::zero) {
        // Created inactive and switched on only when the stats, the layer mask and all components
        // are in place, so nothing wakes up half set up. InitObject comes last because it starts
        // the loop.
        GameObject& o = GameObject::Create("Probe", {.active = false});
        o.transform().SetPosition(at);
        // Keeps a pointer to the fixture's member, not a copy, so the table has to outlive the
        // probe.
        o.AddComponent<Vehicle_Data>().database = &table;
        auto& probe = o.AddComponent<ProbeAttack>();
        probe.layerTarget = LayerMask::GetMask("Enemy");
        o.AddComponent<Vehicle_HellFire>();
        o.AddComponent<ObjectInit>();
        o.SetActive(true);
        o.GetComponent<ObjectInit>()->InitObject();
        return probe;
    }
    // The pet upgrade as a factor: a current value of 20 gives 1.2. It is read at each call, so it
    // follows a level changed during a test.
    static float Power() {
        return 1.0f + ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::increasePowerPet)->GetCurrentValue() / 100.0f;
    }

    VehicleMachineGunDatabase table;
};

TEST_F(VehicleWeaponsTest, ATargetIsKeptWhileAcceptedAndANewRandomOneDrawnWhenItLeaves) {
    ProbeAttack& probe = Probe();
    HitRecorder& a = Foe({1, 0, 0});
    HitRecorder& b = Foe({-1, 0, 0});
    // At one attack per second, the first coming at once, this leaves room for about four attacks.
    Seconds(3.5f);
    ASSERT_GE(probe.attacked.size(), 3u);
    const GameObject* first = probe.attacked.front();
    for (const GameObject* t : probe.attacked) EXPECT_EQ(t, first);
    // The last wait is still running, so its idle has not come yet: four attacks go with three
    // idles.
    EXPECT_EQ(probe.idles, static_cast<int>(probe.attacked.size()) - 1) << "idle after each wait";

    GameObject& kept = first == &a.gameObject() ? a.gameObject() : b.gameObject();
    GameObject& other = first == &a.gameObject() ? b.gameObject() : a.gameObject();
    // 5 units away, outside the range of 3, while the other foe stays at distance 1.
    kept.transform().SetPosition({5, 0, 0});
    const std::size_t before = probe.attacked.size();
    // Long enough for the running wait to end and at least one new target to be drawn; entries
    // before `before` belong to the old target.
    Seconds(2.0f);
    ASSERT_GT(probe.attacked.size(), before);
    for (std::size_t i = before; i < probe.attacked.size(); ++i) EXPECT_EQ(probe.attacked[i], &other);
    EXPECT_EQ(probe.damager().damage, 10.0f * Power());
}

TEST_F(VehicleWeaponsTest, WithNoTargetTheLoopLooksAgainEveryFifthOfASecondAndNeverIdles) {
    ProbeAttack& probe = Probe();
    // Lets the loop's first look pass, so that only the repeated ones are counted.
    Frames(1);
    const int looks = probe.looks;
    Seconds(1.0f);
    // 1 s / 0.2 s = 5 looks.
    EXPECT_EQ(probe.looks - looks, 5);
    EXPECT_EQ(probe.idles, 0);
    EXPECT_TRUE(probe.attacked.empty());
    Foe({0, 2, 0});
    // Slightly more than one polling step, so a look surely falls within it, and far less than the
    // 1 s wait before a second attack.
    Seconds(0.25f);
    EXPECT_EQ(probe.attacked.size(), 1u);
}

TEST_F(VehicleWeaponsTest, HellFireMakesAOneSecondWeaponFireEveryTenthAndTheGunAnimateTenTimesFaster) {
    Foe({1, 0, 0});
    ProbeAttack& probe = Probe();
    // Attacks come at about 0, 1 and 2 s. The extra 0.05 s lets the third one happen, so hell fire
    // starts early in a wait.
    Seconds(2.05f);
    ASSERT_EQ(probe.attacked.size(), 3u);
    probe.GetComponent<Vehicle_HellFire>()->HellFire(1.0f);
    EXPECT_FLOAT_EQ(probe.timeAttack(), 0.1f);
    EXPECT_EQ(probe.attacked.size(), 4u) << "at once";
    // The index of hell fire's own first attack. The gap before it belongs to the cut-off normal
    // wait and is left out of the check below.
    const std::size_t from = probe.attacked.size() - 1;
    Seconds(0.98f);
    // Waits end on whole frames. Even if each runs 1/60 s over, to about 0.117 s, 0.98 s still
    // holds eight of them.
    ASSERT_GE(probe.attacked.size() - from, 8u);
    for (std::size_t i = from + 1; i < probe.attacked.size(); ++i) {
        EXPECT_NEAR(probe.times[i] - probe.times[i - 1], 0.1f, 1.0f / 60.0f + 1e-4f) << i;
    }
    EXPECT_NEAR(probe.times[1] - probe.times[0], 1.0f, 1.0f / 60.0f + 1e-4f);
    // Brings the total to 1.98 s, past the 1 s of hell fire, so the normal rhythm must be back.
    Seconds(1.0f);
    EXPECT_FALSE(probe.GetComponent<Vehicle_HellFire>()->IsHellFire);
    EXPECT_FLOAT_EQ(probe.timeAttack(), 1.0f);

    // The machine gun's own animation keeps up with its rhythm.
    GameObject& gun = Armed(VehicleID::machineGun, {20, 0, 0});
    Foe({21, 0, 0});
    auto* weapon = gun.GetComponent<Vehicle_MachineGun_Attack>();
    auto* skeleton = gun.GetComponentInChildren<SkeletonAnimator>();
    const float wait = weapon->data.timeAttack;
    ASSERT_GE(wait, 0.2f);
    gun.GetComponent<Vehicle_HellFire>()->HellFire(5.0f);
    TrackEntry* entry = skeleton->state().GetCurrent(VehicleAnimation::kTrack);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName(), "attack");
    // A wait of 1 s becomes 0.1 s under hell fire and gives a time scale of 10. The lower bound of
    // 1 keeps the animation from running slower than normal when the wait is longer than a second.
    EXPECT_FLOAT_EQ(entry->timeScale, std::max(1.0f / (wait * 0.1f), 1.0f));
}

TEST_F(VehicleWeaponsTest, TheBurnCarDropsAPatchEachHalfUnitItMovesAndNoneStandingStill) {
    LoadHero({-20, 0, 0});
    GameObject& car = Armed(VehicleID::burn, {0, 3, 0});
    Frames(1);
    auto patches = [] { return FindObjectsOfType<Burn>().size(); };
    // The car stands 3 units from the origin, already far enough for a first patch without moving.
    EXPECT_EQ(patches(), 1u) << "the last drop point starts at the origin";
    Seconds(1.0f);
    EXPECT_EQ(patches(), 1u);
    for (int i = 1; i <= 30; ++i) {
        car.transform().SetPosition({0.1f * static_cast<float>(i), 3, 0});
        Frames(1);
    }
    // Five patches over 3 units, not six: half a unit has to be exceeded. With steps of 0.1 a drop
    // comes every 0.6, at x = 0.6, 1.2, 1.8, 2.4 and 3.0, which is also why `pos` ends at 3.0.
    EXPECT_EQ(patches(), 1u + 5u);
    const auto* burn = car.GetComponent<Vehicle_Burn_Attack>();
    EXPECT_NEAR(burn->pos.x, 3.0f, 1e-4f);
    const Burn* patch = FindObjectsOfType<Burn>().front();
    EXPECT_FLOAT_EQ(patch->Range, 0.25f);
    EXPECT_FLOAT_EQ(patch->damager.damage, burn->data.damageBurn * Power());
}

TEST_F(VehicleWeaponsTest, HealAndShieldAreRaisedByThePetUpgrade) {
    for (const int upgrade : {0, 3}) {
        SCOPED_TRACE(upgrade);
        // Set before the hero and the cars are made, so they start with this level.
        ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::increasePowerPet)->SetLevel(upgrade);
        LoadHero({-20, 0, 0});
        auto* life = Hero().GetComponent<Base_Data>();
        // Half health leaves room for the heal, which could otherwise be cut off at maxHp and
        // measure too small.
        life->hp = life->maxHp / 2.0f;
        const float hp = life->hp;
        GameObject& heal = Armed(VehicleID::heal, {0, 3, 0});
        const float percentage = static_cast<const VehicleHealData&>(*Table(VehicleID::heal).GetData()).percentageHeal;
        Seconds(0.5f);
        // The table holds a percentage: with maxHp 200, 5 percent and a power of 1.2 the gain is
        // 12. The half second is meant to contain a single heal.
        EXPECT_NEAR(life->hp - hp, life->maxHp * percentage * Power() / 100.0f, 0.01f);

        GameObject& shield = Armed(VehicleID::shield, {4, 3, 0});
        const float time = static_cast<const VehicleShieldData&>(*Table(VehicleID::shield).GetData()).timeShield * Power();
        auto* guard = Hero().GetComponent<Base_Shield>();
        Seconds(0.1f);
        EXPECT_TRUE(guard->IsShield());
        // The checks fall 0.1 s before and 0.1 s after the raised shield time, so a shield that
        // ignored the upgrade would be caught.
        Seconds(time - 0.2f);
        EXPECT_TRUE(guard->IsShield());
        Seconds(0.2f);
        EXPECT_FALSE(guard->IsShield());
        // The next turn loads another hero and new cars; those of this turn are switched off so
        // they cannot add heals or shields to it.
        heal.SetActive(false);
        shield.SetActive(false);
        loader->gameObject().SetActive(false);
        Hero().SetActive(false);
        Frames(1);
    }
}

TEST_F(VehicleWeaponsTest, TheMagnetCarPullsEveryActiveGemOnlyOnceInTheTrain) {
    LoadHero({0, 0, 0});
    Sounds({"absorb"});
    auto& controller = GameObject::Create("GamePlay_Controller").AddComponent<GamePlay_Controller>();
    std::vector<ItemDiamond*> gems;
    for (int i = 0; i < 3; ++i) {
        GameObject* gem = PoolingManager::GetObjectPooled(Templates::Get("ItemDiamond1"), Vector3(10.0f + i, 10, 0));
        ASSERT_NE(gem, nullptr);
        gems.push_back(gem->GetComponent<ItemDiamond>());
        // The gems are entered in the controller's list by hand, the inactive one included, so it
        // is the car that has to skip it.
        controller.listDiamond.emplace_back(gems.back());
    }
    gems[2]->gameObject().SetActive(false);

    GameObject& parked = Park(VehicleID::magnet, {0, -6, 0});
    // Also a check on the hero: a full second passes at the origin without the gems being picked,
    // so the later pull comes from the hitched car.
    Seconds(1.0f);
    EXPECT_EQ(Played("absorb"), 0) << "a parked magnet pulls nothing";
    EXPECT_FALSE(gems[0]->picked);

    GameObject& car = Hitched(VehicleID::magnet, {0, -3, 0});
    Seconds(0.5f);
    // One sound for the whole pull, although two gems are taken.
    EXPECT_EQ(Played("absorb"), 1);
    EXPECT_TRUE(gems[0]->picked);
    EXPECT_TRUE(gems[1]->picked);
    EXPECT_FALSE(gems[2]->picked);
    (void)parked;
    (void)car;
}

TEST_F(VehicleWeaponsTest, ABeamThatWentBackToItsPoolIsNeverSwitchedOffByItsPreviousOwner) {
    LoadHero({-20, 0, 0});
    GameObject& a = Armed(VehicleID::lightning, {0, 0, 0});
    // 20 units from the first car, so each foe placed 2 units from its own car is out of the
    // other's reach.
    GameObject& b = Armed(VehicleID::lightning, {0, 20, 0});
    auto* first = a.GetComponent<Vehicle_Lightning_Attack>();
    auto* second = b.GetComponent<Vehicle_Lightning_Attack>();
    HitRecorder& foeA = Foe({2, 0, 0});
    Seconds(0.25f);
    // Kept as a plain pointer, because the weapon's own handle is expected to be empty once the
    // beam goes back.
    GameObject* beam = first->lightningObj.Get();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(foeA.hits.size(), 1u);

    // Its target walks out of reach: the beam switches itself off and goes back to the pool.
    foeA.gameObject().transform().SetPosition({40, 0, 0});
    Seconds(0.2f);
    EXPECT_FALSE(beam->activeSelf());
    EXPECT_EQ(first->lightningObj.Get(), nullptr);

    // The other vehicle takes the same beam from the pool; the first one's idle leaves it alone.
    HitRecorder& foeB = Foe({0, 22, 0});
    Seconds(0.25f);
    // The pool must hand out the very same object, otherwise the rest of the test would prove
    // nothing about a shared beam.
    ASSERT_EQ(second->lightningObj.Get(), beam);
    ASSERT_TRUE(beam->activeSelf());
    // The first vehicle attacked at 0.2 s and goes idle 1.5 s later; the second keeps its beam.
    Seconds(1.1f);
    // The clock is at 1.8 s, past the first vehicle's idle at 1.7 s. The second attacked no
    // earlier than 0.45 s, so its own idle is not due before about 1.95 s and cannot be what ends
    // the beam.
    EXPECT_TRUE(beam->activeSelf());
    EXPECT_EQ(second->lightningObj.Get(), beam);
    EXPECT_EQ(foeB.hits.size(), 1u);
}

}  // namespace
}  // namespace vehicletest
