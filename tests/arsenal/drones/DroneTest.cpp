// The drones as the stage loads them from their tables and templates: the common base (its place
// beside the hero, its search around itself, its rhythm, its turning, its packets, its skill
// voice) and each drone's own skill and shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "arsenal/drones/Bat_Attack.h"
#include "arsenal/drones/Bat_Skill.h"
#include "arsenal/drones/Coron_Attack.h"
#include "arsenal/drones/Coron_Skill.h"
#include "arsenal/drones/Craze_Attack.h"
#include "arsenal/drones/Craze_Skill.h"
#include "arsenal/drones/Drone_Attack.h"
#include "arsenal/drones/Drone_FollowHero.h"
#include "arsenal/drones/Drone_Skill.h"
#include "arsenal/drones/Fronzy_Skill.h"
#include "arsenal/drones/LightningStrike.h"
#include "arsenal/drones/TornadoStorm.h"
#include "arsenal/drones/Tornado_Skill.h"
#include "arsenal/drones/DroneFixture.h"
#include "battle/projectiles/Bullet.h"
#include "engine/animation/Animator.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/drones/BatDataBase.h"
#include "core/tables/drones/CoronDatabase.h"
#include "core/tables/drones/FronzyDatabase.h"
#include "core/tables/drones/TornadoDatabase.h"

namespace {

using namespace dronetest;

// Adds two helpers to the fixture. Flying tells skill shots from basic shots by the name of their
// object, and UpgradeValue reads the bonus from the game's own table, so expected damage follows
// the table instead of repeating its numbers.
class DroneTest : public DroneFixture {
protected:
    // The shots of one template in flight.
    static std::vector<Bullet*> Flying(const char* name) {
        std::vector<Bullet*> out;
        for (Bullet* b : FindObjectsOfType<Bullet>()) {
            if (b->gameObject().name == name) out.push_back(b);
        }
        return out;
    }
    static float UpgradeValue(GeneralUpgradeID id) {
        const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(id);
        // No table counts as no bonus: 0 makes the factor 1 + 0 / 100 = 1 in the tests that use
        // it.
        return upgrade ? upgrade->GetCurrentValue() : 0.0f;
    }
};

TEST_F(DroneTest, TheDroneEasesToItsPlaceBesideTheHeroAndFacesIt) {
    Load(DroneID::bat);
    const float dt = 1.0f / 60.0f;
    // Made where the hero came in; the hero now stands at the origin.
    const Vector3 start = drone->transform().position();
    // Load moves the hero to the origin only after the loader has made the drone, so the drone
    // still stands at the entry position, and the first frame has a real distance to cover.
    EXPECT_EQ(start, GamePlay_LoadCharacter::kFirstHeroPosition);
    Frames(1);
    // One frame of easing toward (-1, 1, -2) by 2 x dt.
    const Vector3 first = drone->transform().position();
    // With dt = 1/60 the drone covers 1/30 of the remaining way, on z as well as in the plane.
    const Vector3 expected = start + (Vector3(-1.0f, 1.0f, -2.0f) - start) * (2.0f * dt);
    EXPECT_NEAR(first.x, expected.x, 1e-4f);
    EXPECT_NEAR(first.y, expected.y, 1e-4f);
    EXPECT_NEAR(first.z, expected.z, 1e-4f);
    hero->transform().SetPosition(Vector3(5.0f, -3.0f, 0.0f));
    // The hero at (5, -3) puts the drone's place at (4, -2, -2). After 300 frames about 0.00004 of
    // the distance is left, well inside the 0.01 allowed.
    Seconds(5.0f);
    const Vector3 at = drone->transform().position();
    EXPECT_NEAR(at.x, 4.0f, 0.01f);
    EXPECT_NEAR(at.y, -2.0f, 0.01f);
    EXPECT_NEAR(at.z, -2.0f, 0.01f);
    // The hero stands to its right: the figure is turned half about the vertical axis.
    const Transform& body = *drone->GetComponent<Drone_FollowHero>()->body;
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared: 1 means equal, whichever sign the figure ended with.
    EXPECT_NEAR(std::abs(Quaternion::Dot(body.localRotation(), Quaternion::Euler(0.0f, 180.0f, 0.0f))), 1.0f, 1e-4f);
}

// The targets are placed so that a search centred on the hero would give the opposite result. The
// two that must be hit are 1.5 from the drone but about 2.7 from the hero, outside the range of 2.
TEST_F(DroneTest, TheDroneSearchesAroundItselfAndPicksAnewOnEveryPass) {
    // The record is changed before Load, so the drone is made with this range.
    Stats(DroneID::bat).range = 2.0f;
    Load(DroneID::bat);
    Settle();
    struct Case {
        const char* what;
        Vector3 at;
        bool hit;
    };
    const Case cases[] = {
        // 2 from the hero, 3.4 from the drone.
        {"near the hero only", {1.2f, -1.6f, 0.0f}, false},
        {"above the drone", {-1.0f, 2.5f, 0.0f}, true},
        {"left of the drone", {-2.5f, 1.0f, 0.0f}, true},
    };
    std::vector<HitRecorder*> targets;
    // Pushed in the order of the cases, since the loop below pairs targets[i] with cases[i].
    for (const Case& c : cases) targets.push_back(&Target(c.at));
    Seconds(10.0f);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        // Two hits on each of the two reachable targets show that the choice is made again on each
        // pass. A drone that kept its first target would leave the other at 0.
        const int hits = targets[i]->From<Bat_Attack>();
        if (cases[i].hit) {
            // About one shot a second shared at random between the two.
            EXPECT_GE(hits, 2);
        } else {
            EXPECT_EQ(hits, 0);
        }
    }
    // Ten seconds at about one shot a second give 11 at most, counting one at the very start.
    // Shooting at both targets on each pass would give about twice that.
    EXPECT_LE(targets[1]->From<Bat_Attack>() + targets[2]->From<Bat_Attack>(), 11);
}

// Covers both sources of the drone's heading in turn: the stick while the enemy is 11 away and out
// of reach, then the enemy once it is moved to 2 above the drone.
TEST_F(DroneTest, WithNothingInRangeTheDroneLooksAgainEveryTenthAndTurnsWithTheStick) {
    Stick(Vector2(1.0f, 0.0f));
    Load(DroneID::bat);
    // The hero stays where it is; only the drone reads the stick here.
    hero->GetComponent<Hero_Motor>()->SetEnabled(false);
    // The enemy search and the turning are measured from a known place, (-1, 1), without waiting
    // for the drone to ease there.
    Settle();
    HitRecorder& target = Target(Vector3(-1.0f, 12.0f, 0.0f));
    Seconds(2.0f);
    const Transform& head = *drone->GetComponent<Drone_Attack>()->body;
    EXPECT_NEAR(head.up().x, 1.0f, 0.01f) << "turned with the stick";
    EXPECT_EQ(Skeleton().GetCurrent(Drone_Attack::kTrack), nullptr) << "no attack without a target";

    target.transform().SetPosition(Vector3(-1.0f, 3.0f, 0.0f));
    // The enemy is seen where it stands from the next physics step; the drone looks every 0.1 s.
    int frames = 0;
    // The limit of 60 frames ends the loop even if no attack ever starts, so a failure shows in
    // the checks below and not as a hang.
    while (!Skeleton().GetCurrent(Drone_Attack::kTrack) && frames < 60) {
        Frames(1);
        ++frames;
    }
    // A tenth of a second is 6 frames. The other two leave room for the physics step that moves
    // the enemy's collider and for the attack to start.
    EXPECT_LE(frames, 8);
    const TrackEntry* attack = Skeleton().GetCurrent(Drone_Attack::kTrack);
    ASSERT_NE(attack, nullptr) << "seen within a tenth of a second";
    EXPECT_EQ(attack->animationName(), "attack");
    Seconds(1.0f);
    // An up axis with y over 0.9 is within about 26 degrees of straight up. The stick is still
    // held to the right, so this also shows that a target takes precedence over it.
    EXPECT_GT(head.up().y, 0.9f) << "turned toward the target above";
}

// Basic and skill damage have separate upgrades. They are set to different levels, 5 and 3, so a
// packet that used the wrong one would show up in the damage of the hits.
TEST_F(DroneTest, PacketsTakeTheDroneUpgradesAndTheSkillVoiceWaitsForTheVoiceSwitch) {
    Load(DroneID::bat);
    Settle();
    auto& attack = *drone->GetComponent<Drone_Attack>();
    const float base = drone->GetComponent<Drone_Data>()->currentData->damage;
    // The levels change while the same drone is in play, so damager() has to work out the damage
    // on each call; a value stored at load would fail from level 1 on.
    for (int level : {0, 1, 5}) {
        SCOPED_TRACE(level);
        GameDatas::SetLevelGeneralUpgrade(GeneralUpgradeID::increaseBaseDamageSpirit, level);
        const float value = UpgradeValue(GeneralUpgradeID::increaseBaseDamageSpirit);
        if (level > 0) EXPECT_GT(value, 0.0f);
        // The upgrade is a percentage: a value of 10 would make the packet 1.1 times the table's
        // damage.
        EXPECT_FLOAT_EQ(attack.damager().damage, base * (1.0f + value / 100.0f));
        EXPECT_EQ(attack.damager().taker.Get(), &attack);
    }
    GameDatas::SetLevelGeneralUpgrade(GeneralUpgradeID::increaseSkillDamageSpirit, 3);
    const float skillValue = UpgradeValue(GeneralUpgradeID::increaseSkillDamageSpirit);
    // Stats returns the live record again. The copy to put back was taken on the first call and is
    // not overwritten here.
    const float damageSkill = Stats<BatData>(DroneID::bat).damageSkill;

    HitRecorder& target = Target(Vector3(-1.0f, 4.0f, 0.0f));
    auto& skill = *drone->GetComponent<Bat_Skill>();
    for (bool voice : {false, true}) {
        SCOPED_TRACE(voice);
        GameDatas::SetIsVoice(voice);
        AudioSystem::Get().ClearPlays();
        // The same target serves both passes, so the hits of the silent cast must go before the
        // second one is counted.
        target.hits.clear();
        skill.Action();
        Seconds(2.0f);
        EXPECT_EQ(Played("voice_skill_fiden"), voice ? 1 : 0);
        // The target stands 3 above the drone, where basic shots may land during the burst too.
        // Sorting hits by the component that dealt them lets each kind be held to its own damage.
        const std::vector<HitRecorder::Hit> shots = target.Of<Bat_Skill>();
        EXPECT_GE(shots.size(), 5u) << "the burst flew either way";
        for (const auto& h : shots) EXPECT_FLOAT_EQ(h.damage, damageSkill * (1.0f + skillValue / 100.0f));
        for (const auto& h : target.Of<Bat_Attack>()) EXPECT_FLOAT_EQ(h.damage, attack.damager().damage);
    }
}

// The empty scene is the point here: with nobody to aim at, the burst still has to leave in full,
// while the basic attack must not fire.
TEST_F(DroneTest, BatFiresItsElevenSkillShotsSidewaysWithNoEnemyNear) {
    Load(DroneID::bat);
    Settle();
    drone->GetComponent<Bat_Skill>()->Action();
    // Long enough for the last of the eleven to have left, and short enough for the first to be
    // still in flight, since Flying sees just the shots that exist now.
    Seconds(1.3f);
    const std::vector<Bullet*> shots = Flying("BulletDroneBat");
    EXPECT_EQ(shots.size(), 11u);
    for (Bullet* b : shots) {
        // The absolute value accepts both left and right. Together with a goal at y = 1, the
        // height of the settled drone, it means level flight.
        EXPECT_NEAR(std::abs(b->movement->direction.x), 1.0f, 1e-4f);
        EXPECT_NEAR(b->movement->goal.y, 1.0f, 1e-4f);
    }
    EXPECT_TRUE(Flying("BulletDrone").empty()) << "no basic shot without a target";
}

TEST_F(DroneTest, CrazeShootsOnlyWithinTwentySevenAndKeepsItsBasicReach) {
    Load(DroneID::craze);
    Settle();
    HitRecorder& target = Target(Vector3(-1.0f, 31.0f, 0.0f));
    auto& skill = *drone->GetComponent<Craze_Skill>();
    struct Case {
        float distance;
        int shells;
    };
    // The miss comes first on purpose. The target's hits are not cleared between the cases, so the
    // total after each equals that case's own count: 0, then 0 + 1.
    for (const Case c : {Case{30.0f, 0}, Case{15.0f, 1}}) {
        SCOPED_TRACE(c.distance);
        target.transform().SetPosition(Vector3(-1.0f, 1.0f + c.distance, 0.0f));
        // The enemy is searched for through physics, so its new place has to reach the colliders
        // before the skill looks for it.
        Frames(2);
        skill.Action();
        Seconds(0.5f);
        EXPECT_EQ(static_cast<int>(Flying("BulletDroneCraze").size()), c.shells);
        // The shell is counted once in flight and then, after two more seconds, once as a hit, so
        // a shell that flew but missed would fail here.
        Seconds(2.0f);
        EXPECT_EQ(target.From<Craze_Skill>(), c.shells);
    }
    // Had the skill widened the finder it shares with the basic attack, the range would no longer
    // equal the table's, and the basic attack could reach the enemy at 15.
    EXPECT_FLOAT_EQ(drone->GetComponent<Drone_FindTarget>()->Range, drone->GetComponent<Drone_Data>()->currentData->range)
        << "the skill's reach is its own finder's";
    EXPECT_EQ(target.From<Craze_Attack>(), 0);
}

TEST_F(DroneTest, CoronHealsEverySecondOfItsTimeAndARecastEndsTheRunningHeal) {
    // 3.5 lies between two beats, so the count does not hang on rounding: heals fall at 0, 1, 2
    // and 3 s, and one at 4 s would be too late.
    Stats<CoronData>(DroneID::coron).timeSkill = 3.5f;
    Load(DroneID::coron);
    Settle();
    auto& health = *hero->GetComponent<Base_Data>();
    std::vector<float> heals;
    // A rise in health counts as a heal, except while last is still 0: the first notice merely
    // sets the level to compare with.
    health.onHpChanged.AddListener([&heals, last = 0.0f](float hp, float) mutable {
        if (hp > last && last > 0.0f) heals.push_back(Time::time());
        last = hp;
    });
    // Comes after the listener is added, so that 100 becomes its starting level, and leaves room
    // below the maximum for the heals to raise it.
    health.SetHpCurrent(100.0f);
    auto& skill = *drone->GetComponent<Coron_Skill>();
    GameDatas::SetLevelGeneralUpgrade(GeneralUpgradeID::increaseSkillDamageSpirit, 2);
    const float amount = Stats<CoronData>(DroneID::coron).damageHeal *
                         (1.0f + UpgradeValue(GeneralUpgradeID::increaseSkillDamageSpirit) / 100.0f);

    skill.Action();
    Seconds(5.0f);
    ASSERT_EQ(heals.size(), 4u) << "at 0, 1, 2 and 3 s";
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(heals[i] - heals[0], static_cast<float>(i), 0.02f);
    EXPECT_FLOAT_EQ(health.hp, 100.0f + 4.0f * amount);
    // The sound belongs to the cast and not to the beat: four heals, one play.
    EXPECT_EQ(Played("heal"), 1);

    heals.clear();
    skill.Action();
    // The recast falls between the first heal's second and third beats. Two heals have come, the
    // one due at 2 s must not, and the new run brings its own four, hence six.
    Seconds(1.5f);
    skill.Action();
    const float recast = Time::time();
    Seconds(5.0f);
    ASSERT_EQ(heals.size(), 6u) << "two of the first heal, four of the second";
    EXPECT_LT(heals[1], recast);
    EXPECT_GT(heals[2], recast) << "the first heal's third step never came";
    // The beats of the second run are measured from its own first heal, heals[2], so they restart
    // with the recast: 1, 2 and 3 s after it.
    for (int i = 3; i < 6; ++i) EXPECT_NEAR(heals[i] - heals[2], static_cast<float>(i - 2), 0.02f);
}

// The targets stand 1, 2.5 and 4 to the right of the drone. A range of 3 takes in the first two. A
// range of 0 still shows the ring for its second but touches nobody.
TEST_F(DroneTest, FronzysRingFreezesAndHitsEachTargetOnceOutToItsRange) {
    // The basic freezing shot reaches none of the targets.
    Stats(DroneID::fronzy).range = 0.5f;
    Load(DroneID::fronzy);
    Settle();
    // A reference to the record the drone itself uses, so each case can change the skill's range
    // without making a new drone.
    auto& stats = static_cast<FronzyData&>(*drone->GetComponent<Drone_Data>()->currentData);
    auto& skill = *drone->GetComponent<Fronzy_Skill>();
    GameObject& ring = *skill.freezeObj;
    const Vector3 centre(-1.0f, 1.0f, 0.0f);
    std::vector<FreezeRecorder*> targets;
    for (float d : {1.0f, 2.5f, 4.0f}) targets.push_back(&Target<FreezeRecorder>(centre + Vector3(d, 0.0f, 0.0f)));
    struct Case {
        float range;
        // Per target: reached by the ring.
        bool reached[3];
        // From the skill's event until the ring is full and shown for its second.
        float shown;
    };
    for (const Case& c : {Case{3.0f, {true, true, false}, 1.3f}, Case{0.0f, {false, false, false}, 1.0f}}) {
        SCOPED_TRACE(c.range);
        stats.rangeFreezeSkill = c.range;
        // Hits and freezes of the case before would otherwise be counted again, since the same
        // targets serve both.
        for (FreezeRecorder* t : targets) {
            t->hits.clear();
            t->freezes.clear();
        }
        skill.Action();
        // The skill animation's event comes at 0.2 s.
        Seconds(0.25f);
        EXPECT_TRUE(ring.activeSelf());
        // Brings the time since the cast to shown + 0.1, and the ring ends at shown + 0.2. For a
        // range of 3 that means on at 1.4 s, gone at 1.5 s and checked as gone at 1.7 s.
        Seconds(c.shown - 0.15f);
        EXPECT_TRUE(ring.activeSelf());
        // The last step runs just short of the full radius.
        EXPECT_NEAR(ring.transform().localScale().x, c.range, Fronzy_Skill::kGrowth / 60.0f + 1e-4f);
        Seconds(0.3f);
        EXPECT_FALSE(ring.activeSelf());
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const int once = c.reached[i] ? 1 : 0;
            EXPECT_EQ(targets[i]->From<Fronzy_Skill>(), once);
            // An assertion, because the next line reads freezes[0], which must not happen on an
            // empty list.
            ASSERT_EQ(static_cast<int>(targets[i]->freezes.size()), once);
            if (once) EXPECT_FLOAT_EQ(targets[i]->freezes[0], stats.timeFreezeSkill);
        }
    }
}

// Four storms make the spacing easy to check: 360 / 4 = 90 degrees. The basic range of 0.5 falls
// short of the target 1.5 away, so nothing but a storm can hit or push it.
TEST_F(DroneTest, TornadoSendsEvenlySpacedStormsFromPlusXThatBlowWhatTheyPass) {
    Stats<TornadoData>(DroneID::tornado).countTornadoSkill = 4;
    Stats(DroneID::tornado).range = 0.5f;
    Load(DroneID::tornado);
    Settle();
    // Made with a dynamic body, unlike the other targets here, because the push is measured by the
    // speed it leaves behind.
    HitRecorder& inPath = Target(Vector3(0.5f, 1.0f, 0.0f), true);
    drone->GetComponent<Tornado_Skill>()->Action();
    // The skill animation's event comes at 0.25 s.
    Frames(16);
    std::vector<Vector2> ways;
    for (TornadoStorm* storm : FindObjectsOfType<TornadoStorm>()) {
        ways.push_back(storm->pointerMovement->direction);
        // Each storm faces its own flight.
        EXPECT_NEAR(Vector2::Distance(Vector2(storm->transform().up().x, storm->transform().up().y), ways.back()), 0.0f, 1e-3f);
    }
    ASSERT_EQ(ways.size(), 4u);
    // atan2 gives -180 to 180. Adding 360 and taking the remainder maps that to 0 to 360, so
    // straight down becomes 270 instead of -90.
    auto angle = [](const Vector2& v) { return std::fmod(std::atan2(v.y, v.x) * 180.0f / 3.14159265f + 360.0f, 360.0f); };
    std::vector<float> angles;
    for (const Vector2& v : ways) angles.push_back(angle(v));
    // The search promises no order of storms, so the angles are sorted before being compared with
    // 0, 90, 180 and 270.
    std::sort(angles.begin(), angles.end());
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(angles[i], 90.0f * i, 0.01f);

    Seconds(0.5f);
    EXPECT_EQ(inPath.From<Tornado_Skill>(), 1) << "hit by the storm toward +x only";
    const Rigidbody2D& body = *inPath.GetComponent<Rigidbody2D>();
    // A force acting for one physics step changes the speed by force x step / mass. The push has
    // to come once per storm, and along x alone.
    EXPECT_NEAR(body.velocity().x, TornadoStorm::kPush * Time::fixedDeltaTime() / body.mass(), 0.5f);
    EXPECT_NEAR(body.velocity().y, 0.0f, 0.05f);
}

TEST_F(DroneTest, CoronsLightningHitsOneLinkPerBeatAndAtMostFourTimes) {
    Load(DroneID::coron);
    Settle();
    const float timeAttack = drone->GetComponent<Drone_Data>()->currentData->timeAttack;
    std::vector<HitRecorder*> targets{&Target(Vector3(1.0f, 1.0f, 0.0f))};
    // Captures the list by reference, so targets added later are included. The times are gathered
    // target by target and sorted, because a chain jumps between them.
    auto hitsFrom = [&targets](float after) {
        std::vector<float> times;
        for (HitRecorder* t : targets) {
            for (const auto& h : t->Of<Coron_Attack>()) {
                if (h.time > after) times.push_back(h.time);
            }
        }
        std::sort(times.begin(), times.end());
        return times;
    };
    // Alone, each jump comes back to the same enemy.
    Seconds(timeAttack - 0.1f);
    // The wait ends 0.1 s before the next attack is due, so these four hits are one whole chain
    // and nothing of the second.
    EXPECT_EQ(hitsFrom(0.0f).size(), 4u);
    const float second = Time::time();
    // With six enemies there are more than a chain can reach, so a count of four comes from the
    // limit on jumps and not from a lack of targets.
    for (float dy : {-0.4f, -0.2f, 0.2f, 0.4f, 0.6f}) targets.push_back(&Target(Vector3(1.3f, 1.0f + dy, 0.0f)));
    Seconds(timeAttack);
    const std::vector<float> chain = hitsFrom(second);
    ASSERT_EQ(chain.size(), 4u) << "the first link and three jumps";
    // Links 0.12 s apart show that the bolt travels. Striking the whole chain at once would give
    // differences of 0.
    for (std::size_t i = 1; i < chain.size(); ++i) EXPECT_NEAR(chain[i] - chain[i - 1], 0.12f, 0.02f);
    const TemplateRef bolt = Templates::Get("LightningDrone");
    // A bolt still in play would leave fewer idle copies than were made.
    EXPECT_EQ(PoolingManager::Instance->IdleCount(bolt), PoolingManager::Instance->CopiesMade(bolt))
        << "every bolt back in its pool";
}

}  // namespace
