/*
 * Fires each kind of projectile at recording targets and checks who is hit, with what packet, and
 * when the projectile disappears. The fixture makes the bodies; a test adds the projectile
 * component, sets its fields, fires it and steps the runtime while a mover carries it along.
 * Targets note what reaches them through the damage, freeze and slow interfaces. The end of a
 * projectile is seen by its object becoming inactive, so the object can still be examined
 * afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/damage/IFreeze.h"
#include "battle/damage/ISlow.h"
#include "battle/movement/PointerMovement.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/BulletAOE.h"
#include "battle/projectiles/BulletFreeze.h"
#include "battle/projectiles/Burn.h"
#include "battle/projectiles/Line.h"
#include "battle/projectiles/Slash.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// The layer table is content; ctest runs each case from the build folder.
const bool contentRoot = [] {
    Resources::SetContentRoot(GAME_CONTENT_DIR);
    return true;
}();

// A target that remembers every packet it got, and may cut the damage in place as a shielded
// fighter would.
class Target : public Behaviour, public IDamageable, public IFreeze {
public:
    // Addresses, kept for comparing identity. The damage is copied separately, because a packet
    // can change after it has been received.
    std::vector<const Damager*> packets;
    std::vector<float> damages;
    std::vector<float> times;
    std::vector<float> freezes;
    float cut = 1.0f;
    void TakeDamage(Damager* d) override {
        packets.push_back(d);
        // Noted before the cut, so the list shows what arrived and not what was left over.
        damages.push_back(d->damage);
        times.push_back(Time::time());
        d->damage *= cut;
    }
    void Freeze(float time) override { freezes.push_back(time); }
};

// Adds the slowing interface that Target lacks, so that one test can hold both kinds side by side.
class SlowTarget : public Target, public ISlow {
public:
    std::vector<std::pair<float, float>> slows;
    void Slow(float time, float speed) override { slows.emplace_back(time, speed); }
};

class ProjectilesTest : public ::testing::Test {
protected:
    template <typename T = Target>
    T& Enemy(Vector3 at, const char* layer = "Enemy") {
        GameObject& o = GameObject::Create("Enemy", {.layer = LayerMask::NameToLayer(layer)});
        o.transform().SetPosition(at);
        // Without gravity the body stays on the line of fire.
        o.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        o.AddComponent<CircleCollider2D>({.radius = 0.3f});
        return o.AddComponent<T>();
    }
    // Makes the body and the mover; the caller adds the projectile component last, when the mover
    // it works with is already there. Walls stop the shot when useBlock is true.
    GameObject& Shot(const char* name, float speed, bool useBlock = false) {
        GameObject& o = GameObject::Create(name, {.layer = LayerMask::NameToLayer("HeroBullet")});
        o.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        o.AddComponent<CircleCollider2D>({.radius = 0.2f, .isTrigger = true});
        o.AddComponent<PointerMovement>({.speed = speed, .useBlock = useBlock, .layerBlock = LayerMask::GetMask("Wall")});
        return o;
    }
    static std::uint32_t Enemies() { return LayerMask::GetMask("Enemy"); }

    Runtime rt;
};

TEST_F(ProjectilesTest, OneBulletPacketIsSharedByEveryEnemyItPassesThrough) {
    std::vector<Target*> row;
    for (float x : {2.0f, 4.0f, 6.0f}) row.push_back(&Enemy({x, 0, 0}));
    row[0]->cut = 0.5f;  // the first one changes the packet in place; the next ones see that
    auto& bullet = Shot("Bullet", 10).AddComponent<Bullet>({.layerTarget = Enemies()});
    bullet.damager.damage = 40;
    bullet.Fire({1, 0, 0});
    // The point passed to Fire gives the direction; the goal is 20 units along it from the start.
    EXPECT_EQ(bullet.movement->goal, Vector3(20, 0, 0));

    // 90 frames at speed 10 is 15 units: past the last enemy at 6 but short of the goal, so the
    // bullet is still active. Another 60 frames take it to the end.
    rt.Step(90);
    for (Target* t : row) {
        ASSERT_EQ(t->packets.size(), 1u);
        // The same address for each enemy shows that no copies are made.
        EXPECT_EQ(t->packets[0], &bullet.damager);
        // A hit also pushes the enemy along the direction of flight.
        EXPECT_GT(t->GetComponent<Rigidbody2D>()->velocity().x, 0.0f);
    }
    EXPECT_FLOAT_EQ(row[0]->damages[0], 40);
    // 40 halved by the first enemy is 20. The second leaves the packet as it is, so the third gets
    // 20 too.
    EXPECT_FLOAT_EQ(row[1]->damages[0], 20);
    EXPECT_FLOAT_EQ(row[2]->damages[0], 20);
    EXPECT_TRUE(bullet.gameObject().activeSelf());
    rt.Step(60);
    EXPECT_FALSE(bullet.gameObject().activeSelf());
}

TEST_F(ProjectilesTest, ABulletFiredAtItsOwnPositionGoesNowhere) {
    GameObject& o = Shot("Bullet", 10);
    o.transform().SetPosition({3, 4, 0});
    auto& bullet = o.AddComponent<Bullet>();
    bullet.Fire({3, 4, 0});
    // A direction of no length has to stay zero rather than be divided by that length, and the
    // goal falls back to the bullet's own place.
    EXPECT_EQ(bullet.movement->direction, Vector2(0, 0));
    EXPECT_EQ(bullet.movement->goal, Vector3(3, 4, 0));
}

TEST_F(ProjectilesTest, ASlowBulletSlowsOnlyWhatAcceptsSlowingAndHurtsBoth) {
    auto& hero = Enemy<SlowTarget>({2, 0, 0}, "Hero");
    auto& other = Enemy({4, 0, 0}, "Hero");
    GameObject& o = Shot("BulletEnemy", 10);
    // Shot() puts the object on the heroes' bullet layer, so a bullet meant for heroes has to be
    // moved to the other one.
    o.SetLayer(LayerMask::NameToLayer("BulletEnemy"));
    auto& bullet = o.AddComponent<Bullet>({.isSlow = true, .layerTarget = LayerMask::GetMask("Hero")});
    bullet.damager.damage = 5;
    bullet.Fire({1, 0, 0});
    rt.Step(60);
    ASSERT_EQ(hero.slows.size(), 1u);
    // Slowed for 2 seconds, with 0.2 as the speed value.
    EXPECT_EQ(hero.slows[0], std::make_pair(2.0f, 0.2f));
    EXPECT_EQ(hero.damages, std::vector<float>{5});
    // A target without the slowing interface still takes the full damage.
    EXPECT_EQ(other.damages, std::vector<float>{5});
}

TEST_F(ProjectilesTest, BulletsStopAtWallsOrWhenShotDown) {
    GameObject& wall = GameObject::Create("Wall", {.layer = LayerMask::NameToLayer("Wall")});
    wall.transform().SetPosition({3, 0, 0});
    wall.AddComponent<Rigidbody2D>({.bodyType = RigidbodyType2D::Static});
    wall.AddComponent<CircleCollider2D>({.radius = 0.5f});
    auto& blocked = Shot("Bullet", 10, true).AddComponent<Bullet>();
    blocked.Fire({1, 0, 0});
    GameObject& far = Shot("Bullet", 10);
    far.transform().SetPosition({0, 5, 0});
    auto& shotDown = far.AddComponent<Bullet>();
    shotDown.Fire({1, 5, 0});

    // Half a second at speed 10 is 5 units: enough to reach the wall, whose near side is at 2.5,
    // while the other bullet is still far from its goal.
    rt.Step(30);
    EXPECT_FALSE(blocked.gameObject().activeSelf());
    EXPECT_LT(blocked.transform().position().x, 3.0f);
    ASSERT_TRUE(far.activeSelf());
    Damager hit{.damage = 1};
    // Bullets take damage themselves, and a hit of 1 is enough to remove one.
    shotDown.TakeDamage(&hit);
    EXPECT_FALSE(far.activeSelf());
}

TEST_F(ProjectilesTest, AnAreaBulletExplodesOnlyOnABlockAndHurtsWhatIsInRange) {
    // The shot flies right through this enemy. It is not hurt in passing, and it is too far from
    // the blast around x 4 for a range of 2.
    auto& passed = Enemy({1, 0, 0});
    auto& near = Enemy({4, 1, 0});
    // Level with the blast in x but 4 units away in y, so out of range.
    auto& out = Enemy({4, 4, 0});
    GameObject& wall = GameObject::Create("Wall", {.layer = LayerMask::NameToLayer("Wall")});
    wall.transform().SetPosition({4.5f, 0, 0});
    wall.AddComponent<Rigidbody2D>({.bodyType = RigidbodyType2D::Static});
    wall.AddComponent<CircleCollider2D>({.radius = 0.3f});
    auto& aoe = Shot("BulletAOE", 10, true).AddComponent<BulletAOE>();
    aoe.layerTarget = Enemies();
    aoe.Range = 2;
    aoe.damager.damage = 30;
    aoe.Fire({1, 0, 0});
    rt.Step(60);
    EXPECT_FALSE(aoe.gameObject().activeSelf());
    EXPECT_TRUE(passed.damages.empty());
    EXPECT_EQ(near.damages, std::vector<float>{30});
    EXPECT_TRUE(out.damages.empty());
}

TEST_F(ProjectilesTest, AFreezingShotFreezesWhatItPassesAndEndsAfterFourSeconds) {
    auto& enemy = Enemy({2, 0, 0});
    auto& freeze = Shot("BulletFreeze", 10).AddComponent<BulletFreeze>();
    freeze.layerTarget = Enemies();
    freeze.timeFreeze = 1.5f;
    freeze.Fire({1, 0, 0});
    ASSERT_TRUE(rt.StepUntil([&] { return !freeze.gameObject().activeSelf(); }, 600));
    EXPECT_NEAR(Time::time(), 4.0f, 0.02f);
    // At speed 10 the goal is reached after 2 seconds. The shot then rests there until its 4
    // seconds are up, so arrival does not end it.
    EXPECT_EQ(freeze.transform().position(), Vector3(20, 0, 0));
    EXPECT_EQ(enemy.freezes, std::vector<float>{1.5f});
    // Passing through counts as one hit: one freeze and one packet of damage.
    EXPECT_EQ(enemy.damages.size(), 1u);
}

TEST_F(ProjectilesTest, ABurnTicksWhileItsFlamesShowAndLeavesHalfASecondLater) {
    auto& enemy = Enemy({0.5f, 0, 0});
    GameObject& o = GameObject::Create("Burn", {.layer = LayerMask::NameToLayer("HeroBullet")});
    o.AddComponent<ParticleSystem>();
    auto& burn = o.AddComponent<Burn>();
    burn.layerTarget = Enemies();
    burn.Range = 1.5f;
    burn.timeLife = 3;
    burn.damager.damage = 2;
    const float start = Time::time();
    burn.Action();
    // A range of 1.5 is a radius, so the scale is the diameter, 3.
    EXPECT_EQ(o.transform().localScale(), Vector3(3, 3, 3));
    // The flames are set to last as long as timeLife.
    EXPECT_FLOAT_EQ(o.GetComponent<ParticleSystem>()->duration(), 3);

    ASSERT_TRUE(rt.StepUntil([&] { return !o.activeSelf(); }, 600));
    // 3 seconds of flames and the half second after them.
    EXPECT_NEAR(Time::time() - start, 3.5f, 0.02f);
    // One tick at once and then one each tenth of a second for 3 seconds: 1 + 30 = 31.
    ASSERT_EQ(enemy.times.size(), 31u);
    // The first tick falls inside Action() itself, before the clock moves on.
    EXPECT_FLOAT_EQ(enemy.times.front(), start);
    EXPECT_NEAR(enemy.times.back() - start, 3.0f, 0.05f);
    for (const Damager* d : enemy.packets) EXPECT_EQ(d, &burn.damager);
}

TEST_F(ProjectilesTest, ASlashGrowsOverTheFirstHalfOfItsPath) {
    struct Case {
        float range;
        float travelled;
        float scale;  // times size
    };
    // The scale runs from 0.2 to 1 over the first half of the range and then stays. For range 10,
    // 2.5 units is half of that growth: 0.2 + 0.8 * 0.5 = 0.6. For range 0.2 the whole path gives
    // 0.2 + 0.8 * 0.8 = 0.84, as if growing took 0.25 units, so such a short slash never gets to
    // full size.
    for (const Case& c : {Case{0.2f, 0.2f, 0.84f}, Case{10, 0, 0.2f}, Case{10, 2.5f, 0.6f}, Case{10, 5, 1}, Case{10, 9, 1}}) {
        GameObject& o = Shot("Slash", 10);
        auto& slash = o.AddComponent<Slash>();
        slash.Range = c.range;
        slash.size = 2;
        slash.Fire({1, 0});
        EXPECT_NEAR(slash.ScaleAt({c.travelled, 0, 0}), 2 * c.scale, 1e-5f) << c.range << " " << c.travelled;
        o.SetActive(false);
    }
    // Driven by its mover: it ends its short path at 84 % of its size.
    auto& slash = Shot("Slash", 1).AddComponent<Slash>();
    slash.Range = 0.2f;
    slash.size = 1;
    slash.Fire({0, 1});
    // Fire sets the starting scale at once, before the first step.
    EXPECT_NEAR(slash.transform().localScale().x, 0.2f, 1e-5f);
    ASSERT_TRUE(rt.StepUntil([&] { return !slash.gameObject().activeSelf(); }, 120));
    EXPECT_NEAR(slash.transform().localScale().x, 0.84f, 1e-4f);
}

TEST_F(ProjectilesTest, ALineWhoseConditionFailsDisconnectsOnceAndLeavesATenthLater) {
    GameObject& o = GameObject::Create("Line");
    o.transform().SetPosition({0, 0, 2});
    auto& line = o.AddComponent<Line>({.distanceNode = 0.5f});
    Vector3 b{0, 6, 0};
    bool keep = true;
    int disconnects = 0;
    line.Connect([] { return Vector3(0, 0, 0); }, [&b] { return b; }, [&keep] { return keep; },
                 [&disconnects] { ++disconnects; });
    // The line is placed halfway between its ends already in Connect(). It keeps its own z of 2,
    // though both ends have z 0.
    EXPECT_EQ(o.transform().position(), Vector3(0, 3, 2));
    // The ends are 6 apart; half a unit taken off at each end leaves 5.
    EXPECT_NEAR(o.transform().localScale().y, 5, 1e-5f);
    // The ends are given as callbacks and read again while the line is connected, so moving this
    // variable moves the line.
    b = {8, 0, 0};
    rt.Step();
    EXPECT_NEAR(o.transform().position().x, 4, 1e-5f);
    EXPECT_NEAR(o.transform().up().x, 1, 1e-4f);

    keep = false;
    rt.Step();
    const float off = Time::time();
    // Three more frames with the condition still false: the callback must not be called again, and
    // at 0.05 seconds the line is still showing.
    rt.Step(3);
    EXPECT_EQ(disconnects, 1);
    EXPECT_TRUE(o.activeSelf());
    ASSERT_TRUE(rt.StepUntil([&] { return !o.activeSelf(); }, 60));
    EXPECT_NEAR(Time::time() - off, 0.1f, 0.02f);
    // Checked once more after the line has gone, since leaving must not report a second
    // disconnect.
    EXPECT_EQ(disconnects, 1);
}

}  // namespace
