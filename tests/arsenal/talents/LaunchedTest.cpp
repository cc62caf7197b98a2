/*
 * Follows things thrown from the hero (drills, rockets, oil bottles and mines) from launch to
 * landing, blast or return to the pool. A test fills the talent's table, places its targets, arms
 * the hero and takes the talent, then steps one frame so that the first throw exists. From there
 * it reads the live objects through Live() and moves time on in measured pieces. Several throws
 * leave one after another, so the lists are fetched again after time has passed.
 */
#include <gtest/gtest.h>

#include "arsenal/talents/launched/DrillShot_Attack.h"
#include "arsenal/talents/launched/Mines_Attack.h"
#include "arsenal/talents/launched/OilBottle_Attack.h"
#include "arsenal/talents/launched/Rocket_Attack.h"
#include "battle/projectiles/Burn.h"
#include "core/tables/talents/DrillShotDatabase.h"
#include "core/tables/talents/MinesDatabase.h"
#include "core/tables/talents/OilBottleDatabase.h"
#include "core/tables/talents/RocketDatabase.h"
#include "arsenal/kit/TargetPick.h"
#include "engine/object/FindObjects.h"
#include "arsenal/support/TalentFixture.h"

namespace {

using namespace arsenaltest;

class LaunchedTest : public TalentFixture {
protected:
    // Keeps what is active in the hierarchy, so a copy resting in the pool, or one under a
    // switched-off parent, does not count.
    template <typename T>
    std::vector<T*> Live() const {
        std::vector<T*> out;
        for (T* t : FindObjectsOfType<T>()) {
            if (t->gameObject().activeInHierarchy()) out.push_back(t);
        }
        return out;
    }
};

TEST_F(LaunchedTest, ADrillBouncesOffTheViewsEdgesOneAxisAtATimeAndBothAtACorner) {
    auto& t = Table<DrillShotDatabase>(TalentID::drillShot, 3.0f, 4.0f);
    t.ratioDamages = {0.8f, 0.8f, 0.8f, 0.8f, 1.2f, 1.5f};
    t.countDrillShots = {1, 2, 2, 3, 3, 4};
    t.sizes = {1, 1, 1.2f, 1.2f, 1.3f, 1.5f};
    ArmedHero();
    Take(TalentID::drillShot);
    rt.Step();
    const std::vector<Drill*> drills = Live<Drill>();
    ASSERT_EQ(drills.size(), 1u);
    Drill& drill = *drills[0];
    // 100 x 0.8, the first entry of the ratios.
    EXPECT_FLOAT_EQ(drill.damager.damage, 80.0f);
    EXPECT_FLOAT_EQ(drill.timeLife, 4.0f);
    const ViewRect view = ViewRect::Of(CameraManager::GetCamera("main"));
    struct Case {
        Vector3 at;
        Vector3 flipped;  // the direction after one frame
    };
    // Already of length 1 (0.36 + 0.64), so the drill's direction can be compared with it number
    // by number.
    const Vector3 d(0.6f, 0.8f, 0.0f);
    // The first three cases start 0.01 inside an edge, close enough for one frame of flight to
    // cross it. The last starts in the middle and must keep its direction.
    for (const Case c : {Case{{view.halfWidth - 0.01f, 0.0f, 0.0f}, {-0.6f, 0.8f, 0.0f}},
                         Case{{0.0f, view.halfHeight - 0.01f, 0.0f}, {0.6f, -0.8f, 0.0f}},
                         Case{{view.halfWidth - 0.01f, view.halfHeight - 0.01f, 0.0f}, {-0.6f, -0.8f, 0.0f}},
                         Case{{0.0f, 0.0f, 0.0f}, {0.6f, 0.8f, 0.0f}}}) {
        // One drill serves all the cases, so its place and direction are both set anew before the
        // frame that is checked.
        drill.transform().SetPosition(c.at);
        drill.Fire(d.x, d.y);
        rt.Step();
        EXPECT_NEAR(drill.direction.x, c.flipped.x, 1e-5f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(drill.direction.y, c.flipped.y, 1e-5f) << c.at.x << "," << c.at.y;
        EXPECT_LE(drill.transform().position().x, view.halfWidth);
        EXPECT_NEAR(drill.transform().up().x, c.flipped.x, 1e-4f) << "turned to its new direction";
    }
    // The 3 s reload is shorter than the 4 s life, so a second drill may be out by now. That is
    // why one live drill is accepted and the first is checked by itself.
    Seconds(4.1f);
    EXPECT_TRUE(Live<Drill>().empty() || Live<Drill>().size() == 1u) << "the first drill's life is over";
    EXPECT_FALSE(drill.gameObject().activeSelf());
}

TEST_F(LaunchedTest, ARocketSitsASecondThenFliesAndBlowsUpWithinNine) {
    auto& t = Table<RocketDatabase>(TalentID::rocket, 10.0f, 0.3f);
    t.ratioDamages = {1, 1, 1, 1, 1.4f, 1.8f};
    t.countRockets = {1, 2, 2, 3, 3, 3};
    t.sizes = {1, 1, 1.1f, 1.1f, 1.2f, 1.4f};
    std::vector<HitRecorder*> near;
    std::vector<HitRecorder*> far;
    // A target in each of eight directions, 45 degrees apart, so the test does not depend on which
    // one the rocket flies at. With the blast between 2 and 3.5 from the centre, the inner ring is
    // at most 3.5 + 5.5 = 9 away and the outer at least 14 - 3.5 = 10.5.
    for (int a = 0; a < 360; a += 45) {
        const Vector3 dir = Vector3(std::cos(a * Mathf::Deg2Rad), std::sin(a * Mathf::Deg2Rad), 0.0f);
        near.push_back(&Dummy(dir * 5.5f));
        far.push_back(&Dummy(dir * 14.0f));
    }
    ArmedHero();
    Take(TalentID::rocket);
    rt.Step();
    const std::vector<Rocket*> rockets = Live<Rocket>();
    ASSERT_EQ(rockets.size(), 1u);
    Rocket& rocket = *rockets[0];
    Seconds(0.9f);
    EXPECT_LT(Dist(rocket.transform().position(), Vector3::zero), 1e-3f) << "sits for its first second";
    Vector3 last = rocket.transform().position();
    int frames = 0;
    // The place is noted before each step, because the step that sets off the blast also switches
    // the rocket off. The limit of 120 frames, two seconds, keeps the loop from running forever if
    // it does not blow up.
    while (rocket.gameObject().activeSelf() && frames < 120) {
        last = rocket.transform().position();
        rt.Step();
        ++frames;
    }
    EXPECT_FALSE(rocket.gameObject().activeSelf());
    const float flown = Dist(last, Vector3::zero);
    EXPECT_GT(flown, 2.0f) << "blew up in flight, short of its 50 units";
    EXPECT_LT(flown, 3.5f);
    for (HitRecorder* r : near) EXPECT_GE(r->From<Rocket_Attack>(), 1) << "within 9 of the blast";
    for (HitRecorder* r : far) EXPECT_EQ(r->From<Rocket_Attack>(), 0);
    for (HitRecorder* r : near) {
        for (const auto& h : r->Of<Rocket_Attack>()) EXPECT_FLOAT_EQ(h.damage, 100.0f);
    }
}

TEST_F(LaunchedTest, BottlesLandOnARingOfThreeAndBurnAHalfUnitPatchOrAWholeOneAtLevelSix) {
    auto& t = Table<OilBottleDatabase>(TalentID::oilBottle, 30.0f, 2.0f);
    t.ratioDamage = 0.5f;
    t.countBottles = {3, 3, 3, 3, 3, 4};
    // Gives the heal talent a table with zero times, so that there is a pick unrelated to the
    // bottles to take before and after theirs.
    auto& other = Table<OilBottleDatabase>(TalentID::heal, 0.0f, 0.0f);
    (void)other;
    ArmedHero();
    Seconds(1.0f);
    Take(TalentID::heal);
    rt.Step();
    EXPECT_TRUE(Live<OilBottle>().empty()) << "another talent does not start the bottles before theirs";

    struct Case {
        int takes;
        std::size_t patches;
        float range;
    };
    // Takes add up: 1, then 5 more for level 6, which reads the last entry of countBottles, 4.
    for (const Case c : {Case{1, 3, 0.5f}, Case{5, 4, 1.0f}}) {
        SCOPED_TRACE(c.range);
        Take(TalentID::oilBottle, c.takes);
        rt.Step();
        std::vector<OilBottle*> bottles = Live<OilBottle>();
        ASSERT_EQ(bottles.size(), 1u) << "one bottle every 0.2 s";
        // The path bends one unit to the left of the throw: its middle lies half a unit off.
        const std::vector<Vector3>& path = bottles[0]->pathMovement->points;
        ASSERT_GT(path.size(), 10u);
        const Vector3 a = path.front();
        const Vector3 b = path.back();
        const Vector3 mid = bottles[0]->pathMovement->GetPositionAtDistance(bottles[0]->pathMovement->maxDistance / 2);
        const Vector2 throwDir = Vector2(b.x - a.x, b.y - a.y).normalized();
        // The cross product with a unit direction is the signed distance from the throw's line,
        // positive on its left. For a throw along (1, 0) and a middle at (1.5, 0.5) from the start
        // it is 1 x 0.5 - 0 x 1.5 = 0.5.
        const float left = Vector2::Cross(throwDir, Vector2(mid.x - a.x, mid.y - a.y));
        EXPECT_NEAR(left, 0.5f, 0.02f);
        // Where each bottle of the volley is thrown (the ends of their paths).
        std::vector<Vector3> throws;
        // Watches 60 frames, one second, which covers four bottles leaving 0.2 s apart. A bottle
        // is seen in many frames, so its end point is kept only if no noted point lies within 1e-4
        // of it.
        for (int f = 0; f < 60; ++f) {
            for (OilBottle* o : Live<OilBottle>()) {
                const Vector3 end = o->pathMovement->points.back();
                if (std::none_of(throws.begin(), throws.end(), [&](const Vector3& e) { return Dist(e, end) < 1e-4f; })) {
                    throws.push_back(end);
                }
            }
            rt.Step();
        }
        ASSERT_EQ(throws.size(), c.patches);
        std::vector<float> angles;
        for (const Vector3& e : throws) {
            EXPECT_NEAR(Dist(e, Vector3::zero), 3.0f, 1e-4f);
            float deg = std::atan2(e.y, e.x) * Mathf::Rad2Deg;
            // atan2 answers from -180 to 180; this moves the lower half up, so -90 becomes 270.
            if (deg < 0) deg += 360.0f;
            EXPECT_NEAR(deg, std::round(deg), 0.01f) << "whole degrees";
            angles.push_back(std::round(deg));
        }
        for (std::size_t i = 1; i < angles.size(); ++i) {
            // The angles stay in throwing order, so a step may pass 360: from 350 to 110 gives
            // -240, and adding 360 makes it 120. Three bottles stand 360 / 3 = 120 apart and four
            // stand 90 apart.
            float step = angles[i] - angles[i - 1];
            if (step < 0) step += 360.0f;
            EXPECT_FLOAT_EQ(step, static_cast<float>(360 / static_cast<int>(c.patches))) << "in throwing order";
        }
        Seconds(1.5f);
        std::vector<Burn*> patches = Live<Burn>();
        ASSERT_EQ(patches.size(), c.patches);
        for (Burn* p : patches) {
            EXPECT_NEAR(Dist(p->transform().position(), Vector3::zero), 3.0f, 0.05f);
            EXPECT_FLOAT_EQ(p->Range, c.range);
            EXPECT_FLOAT_EQ(p->damager.damage, 50.0f);
        }
        // The next case counts all live patches, so these get time to burn out first.
        Seconds(1.0f);
    }
    // Any talent taken while the bottles are held throws a new ring at once, long before the
    // 30 s reload.
    Take(TalentID::heal);
    rt.Step();
    EXPECT_EQ(Live<OilBottle>().size(), 1u);
}

TEST_F(LaunchedTest, MinesFlyThreeUnitsOutArmBlastAndGoBackToThePool) {
    auto& t = Table<MinesDatabase>(TalentID::mines, 20.0f, 1.0f);
    t.ratioDamage = 1.5f;
    t.countMines = {2, 2, 2, 3, 3, 4};
    t.ranges = {4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.5f};
    // Up to 3.6 from a mine that lies 3 out, inside the blast of 4 whichever way the mines went.
    // The other target, at 8, is at least 5 from any of them.
    HitRecorder& centre = Dummy({0, 0.6f, 0});
    HitRecorder& far = Dummy({0, 8.0f, 0});
    ArmedHero();
    // Bracer is picked before the mines, so that the timeLife check below runs with it held.
    Take(TalentID::bracer);
    Take(TalentID::mines);
    rt.Step();
    std::vector<Mines*> mines = Live<Mines>();
    ASSERT_EQ(mines.size(), 1u);
    EXPECT_FALSE(mines[0]->body->activeSelf()) << "hidden on its way";
    Seconds(0.9f);
    // Fetched again, because the second mine had not been thrown when the first list was made.
    mines = Live<Mines>();
    ASSERT_EQ(mines.size(), 2u);
    for (Mines* m : mines) {
        EXPECT_NEAR(Dist(m->transform().position(), Vector3::zero), 3.0f, 1e-3f);
        EXPECT_TRUE(m->body->activeSelf()) << "armed where it landed";
        EXPECT_FLOAT_EQ(m->timeLife, 1.0f) << "the table's time, no effect-time bonus";
    }
    EXPECT_EQ(centre.From<Mines_Attack>(), 0);
    Seconds(1.5f);
    EXPECT_EQ(centre.From<Mines_Attack>(), 2) << "each mine's blast reaches 4";
    for (const auto& h : centre.Of<Mines_Attack>()) EXPECT_FLOAT_EQ(h.damage, 150.0f);
    EXPECT_EQ(far.From<Mines_Attack>(), 0);
    EXPECT_TRUE(Live<Mines>().empty());
    const TemplateRef source = Part<Mines_Attack>()->minesSource;
    // Equal counts mean that every copy made is idle again, so none was left out of the pool.
    EXPECT_EQ(PoolingManager::Instance->IdleCount(source), PoolingManager::Instance->CopiesMade(source));
}

}  // namespace
