// The pet wolf the dog vehicle calls up, and the animal vehicles that strike around themselves.
#include <gtest/gtest.h>

#include <cmath>

#include "arsenal/kit/Magnetic_FindTarget.h"
#include "arsenal/pet/PetDogAutoMove.h"
#include "arsenal/pet/PetDog_FindTarget.h"
#include "arsenal/pet/Vehicle_DogAutoAttackCastSkill.h"
#include "arsenal/vehicles/VehicleCatAttack.h"
#include "arsenal/vehicles/VehicleCatBoxDamge.h"
#include "arsenal/vehicles/VehicleFixture.h"
#include "arsenal/vehicles/Vehicle_DogAttack.h"
#include "arsenal/vehicles/Vehicle_HeadDogAttack.h"
#include "arsenal/vehicles/Vehicle_NekoAttack.h"
#include "battle/damage/ObjectInit.h"
#include "battle/hero/Hero_Data.h"
#include "battle/movement/PointerMovement.h"
#include "battle/projectiles/Slash.h"
#include "battle/run/GamePlay_Data.h"
#include "core/tables/talents/SlashFanTalentDatabase.h"
#include "core/tables/vehicles/Vehicle_Data.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/FindObjects.h"

namespace vehicletest {
namespace {

// Builds its creatures in two ways: wolves come from the pool as the dog would fetch them, and
// animal kinds are put together by hand. Both end with InitObject, which must come after the data
// they start from has been set.
class PetAndAnimalsTest : public VehicleFixture {
protected:
    // A wolf as the dog calls one up.
    Vehicle_DogAutoAttackCastSkill& Wolf(Vector3 at) {
        GameObject* o = PoolingManager::GetObjectPooled(Templates::Get("PetWolf"), at);
        EXPECT_NE(o, nullptr);
        // The hero table is handed over before InitObject runs, so that whatever is initialised
        // there can already find it.
        o->GetComponent<Hero_Data>()->database = ResourcesData::GetHeroDatabase(HeroID::hero2);
        o->GetComponent<ObjectInit>()->InitObject();
        return *o->GetComponent<Vehicle_DogAutoAttackCastSkill>();
    }
    static std::vector<Slash*> Waves() { return FindObjectsOfType<Slash>(); }
    static float Degrees(const Vector3& v) { return std::atan2(v.y, v.x) * Mathf::Rad2Deg; }

    // An animal kind built by hand on the cat's table (the neko's kind), its weapon started.
    template <typename Kind>
    Kind& Animal(Vector3 at) {
        // Created switched off, so that the parts can be added and given their table, skin and
        // target layer before the object goes live. Switching it on earlier would start it half
        // built.
        GameObject& o = GameObject::Create("Animal", {.layer = LayerMask::NameToLayer("Vehicle"), .active = false});
        o.transform().SetPosition(at);
        o.AddComponent<Vehicle_Data>().database = &Table(VehicleID::cat);
        GameObject& skin = GameObject::Create("Skin", {.parent = &o.transform()});
        skin.AddComponent<SkeletonAnimator>({.skeletonData = "vehicle_dog", .animationName = "idle"});
        o.AddComponent<Magnetic_FindTarget>({.layerTarget = LayerMask::GetMask("Enemy")});
        auto& kind = o.AddComponent<Kind>();
        kind.layerTarget = LayerMask::GetMask("Enemy");
        o.AddComponent<ObjectInit>();
        o.SetActive(true);
        o.GetComponent<ObjectInit>()->InitObject();
        return kind;
    }
};

TEST_F(PetAndAnimalsTest, TheWolfThrowsNoWavesBeforeTheSwordTalentAndAFanOfItsLevelAfter) {
    // The hero is kept 20 units away so that it takes no part in what happens around the wolf.
    LoadHero({-20, 0, 0});
    HitRecorder& foe = Foe({0.6f, 0, 0});
    Vehicle_DogAutoAttackCastSkill& wolf = Wolf({0, 0, 0});
    wolf.isAttack = true;  // it bites where it stands
    Seconds(1.5f);
    EXPECT_TRUE(Waves().empty());
    ASSERT_FALSE(foe.hits.empty()) << "it still bites what stands in its circle";
    EXPECT_FLOAT_EQ(wolf.ratioDamage, 1.0f);

    // Its own talent changes nothing; the sword talent's level picks the table's entries.
    GamePlay_Data::AddTalent(TalentID::petDogAttack);
    EXPECT_EQ(wolf.countChainSaw, 0);
    GamePlay_Data::AddTalent(TalentID::andorAttack);
    GamePlay_Data::AddTalent(TalentID::andorAttack);
    GamePlay_Data::AddTalent(TalentID::andorAttack);
    const auto* table = wolf.database;
    // Three picks make level 3, which reads index 2 of the table.
    EXPECT_EQ(wolf.countChainSaw, table->countSlashs[2]);
    EXPECT_FLOAT_EQ(wolf.ratioDamage, table->ratioDamage);

    // Four waves leave at 0, +d, -d and -d from the line to the target, each 5 x its reach.
    wolf.countChainSaw = 4;
    wolf.rangeChainSaw = 1.4f;
    std::vector<Slash*> before = Waves();
    // Any wave already out is switched off, so that the four counted below all belong to this
    // throw.
    for (Slash* s : before) s->gameObject().SetActive(false);
    // Straight above the wolf the line to the target is at 90 degrees, which is why 90 is taken
    // off below to leave each wave's turn.
    foe.gameObject().transform().SetPosition({0, 0.6f, 0});
    // Called directly and read without stepping a frame, so the waves still hold the root and goal
    // they were thrown with.
    wolf.Hit();
    std::vector<Slash*> waves = Waves();
    ASSERT_EQ(waves.size(), 4u);
    std::vector<float> turns;
    for (Slash* s : waves) {
        const Vector3 way = s->movement->goal - s->root;
        EXPECT_NEAR(way.magnitude(), 5.0f * 1.4f, 1e-3f);
        turns.push_back(Degrees(way) - 90.0f);
    }
    // Puts the turns in a fixed order, -d, -d, 0, d, whatever order the waves are found in.
    std::sort(turns.begin(), turns.end());
    const float d = static_cast<float>(wolf.degreeChainSaw);
    EXPECT_NEAR(turns[0], -d, 1e-2f);
    EXPECT_NEAR(turns[1], -d, 1e-2f);
    EXPECT_NEAR(turns[2], 0.0f, 1e-2f);
    EXPECT_NEAR(turns[3], d, 1e-2f);
    EXPECT_FALSE(wolf.isAttack) << "a throw frees it to chase";
}

TEST_F(PetAndAnimalsTest, TheWolfClosesOneAndAHalfTimesTheDistancePerSecondAndStandsStillWithNoTarget) {
    LoadHero({-20, 0, 0});
    Vehicle_DogAutoAttackCastSkill& wolf = Wolf({0, 0, 0});
    Frames(1);
    Seconds(0.5f);
    EXPECT_EQ(wolf.transform().position(), Vector3(0, 0, 0)) << "nothing to chase, and it does not go back to the hero";
    EXPECT_TRUE(wolf.dogMoving->detectPos);

    Foe({4, 0, 0});
    // Gives the wolf time to notice its target, so that the next frame measures a chase already
    // under way.
    Frames(2);
    const float x0 = wolf.transform().position().x;
    Frames(1);
    const float x1 = wolf.transform().position().x;
    // The speed depends on the distance left: at 4 units one frame covers 4 x 1.5 / 60 = 0.1, and
    // less as the wolf gets closer.
    EXPECT_NEAR(x1 - x0, (4.0f - x0) * 1.5f / 60.0f, 1e-4f);
    EXPECT_FALSE(wolf.dogMoving->detectPos);
}

TEST_F(PetAndAnimalsTest, TheDogCallsUpOnePooledWolfPerGateAtEveryAttack) {
    LoadHero({0, 0, 0});
    GameObject& dog = Armed(VehicleID::dog, {0, -2, 0});
    auto* attack = dog.GetComponent<Vehicle_DogAttack>();
    ASSERT_EQ(attack->gateWolf.size(), 3u);
    Foe({0, -3, 0});
    Seconds(0.5f);
    std::vector<Vehicle_DogAutoAttackCastSkill*> wolves = FindObjectsOfType<Vehicle_DogAutoAttackCastSkill>();
    ASSERT_EQ(wolves.size(), 3u);
    for (auto* w : wolves) {
        EXPECT_EQ(w->GetComponent<Hero_Data>()->database->heroID, HeroID::hero2);
        EXPECT_EQ(w->GetComponent<PetDogAutoMove>()->offset, Vector3(1, 1, 0));
    }
    const TemplateRef wolf = Templates::Get("PetWolf");
    // Counted while the first three wolves are out. If the next attack built new ones instead of
    // reusing them, this number would rise.
    const int made = PoolingManager::Instance->CopiesMade(wolf);
    // Switching the wolves off makes them available again, and one attack interval later three
    // must be out once more.
    for (auto* w : wolves) w->gameObject().SetActive(false);
    Seconds(attack->data.timeAttack);
    EXPECT_EQ(FindObjectsOfType<Vehicle_DogAutoAttackCastSkill>().size(), 3u);
    EXPECT_EQ(PoolingManager::Instance->CopiesMade(wolf), made) << "the wolves came back from their pool";
}

TEST_F(PetAndAnimalsTest, TheNekoKeepsItsFacingWithNobodyNearAndTurnsToTheLastOneItSwiped) {
    LoadHero({-20, 0, 0});
    auto& neko = Animal<Vehicle_NekoAttack>({0, 0, 0});
    SkeletonAnimator* skeleton = neko.skeletonAnimation.Get();
    ASSERT_NE(skeleton, nullptr);
    // Turned away from the side where both targets stand. A turn toward the far one would
    // therefore show as a change to identity.
    skeleton->transform().SetLocalRotation(Quaternion::Euler(0, 180, 0));
    // A target in the weapon's range but beyond the swipe's 3.
    HitRecorder& far = Foe({neko.range() - 0.1f, 0, 0});
    // Guards the setup: with a range above 3.2 the target stands beyond 3.1, outside the swipe yet
    // inside the weapon's range.
    ASSERT_GT(neko.range(), 3.2f);
    Seconds(0.5f);
    EXPECT_TRUE(far.hits.empty());
    EXPECT_EQ(skeleton->transform().localRotation(), Quaternion::Euler(0, 180, 0));

    HitRecorder& near = Foe({2, 0, 0});
    // One full attack interval and a little more, so at least one swipe falls after the near
    // target appears.
    Seconds(neko.data.timeAttack + 0.2f);
    EXPECT_FALSE(near.hits.empty());
    EXPECT_EQ(skeleton->transform().localRotation(), Quaternion::identity);
}

TEST_F(PetAndAnimalsTest, TheHeadDogsAimTurnsOnFromShotToShotAndTheCatBoxHitsWithOnePacket) {
    LoadHero({0, 0, 0});
    GameObject& headDog = Armed(VehicleID::headDog, {0, -2, 0});
    Foe({0, -3, 0});
    auto* dogs = headDog.GetComponent<Vehicle_HeadDogAttack>();
    std::vector<Quaternion> aims;
    // Samples the aim once per attack interval. The four samples give three comparisons, and one
    // may be equal, since a sample can fall on the same side of a shot as the one before it.
    for (int i = 0; i < 4; ++i) {
        Seconds(dogs->data.timeAttack);
        aims.push_back(dogs->directionShoot->transform().rotation());
    }
    int turned = 0;
    for (std::size_t i = 1; i < aims.size(); ++i) turned += aims[i] == aims[i - 1] ? 0 : 1;
    EXPECT_GE(turned, 2) << "each shot adds a turn to the last";

    // The dog's shots fly on for a while; the cat's test starts once they are gone.
    headDog.SetActive(false);
    Seconds(2.0f);
    GameObject& cat = Armed(VehicleID::cat, {3, -2, 0});
    auto* claws = cat.GetComponent<VehicleCatAttack>();
    VehicleCatBoxDamge* box = claws->hitBox.Get();
    // One target stands 1 to the right of the cat and the other to its left and slightly lower, so
    // the box has to reach both sides.
    HitRecorder& a = Foe({4, -2, 0});
    HitRecorder& b = Foe({2.5f, -2.2f, 0});
    Seconds(claws->data.timeAttack * 2 + 0.2f);
    ASSERT_FALSE(a.hits.empty());
    ASSERT_FALSE(b.hits.empty());
    EXPECT_EQ(a.hits.front().taker, b.hits.front().taker);
    // All hits on this target must be the cat's, which also shows that no shot of the dog was
    // still flying.
    EXPECT_EQ(a.From<VehicleCatAttack>(), static_cast<int>(a.hits.size()));
    EXPECT_FLOAT_EQ(a.hits.front().damage, box->damager.damage);
    // The packet names the cat's attack as its taker, and that is how the hits above are traced
    // back to it.
    EXPECT_EQ(box->damager.taker.Get(), claws);
}

}  // namespace
}  // namespace vehicletest
