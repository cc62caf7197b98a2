/*
 * Checks two turrets that turn toward an enemy and shoot at it. The fixture fills both tables as
 * it is built, so a test only arms the hero, places enemies relative to the turret or hero and
 * takes the talent. Time then moves in small pieces, because aiming and firing run on separate
 * clocks: a turret has to finish turning before a volley that falls due can leave. Aim, missiles
 * in flight and recorded hits are read between those pieces.
 */
#include <gtest/gtest.h>

#include "arsenal/kit/Facing.h"
#include "arsenal/talents/turrets/Missile_Attack.h"
#include "arsenal/talents/turrets/Penetrating_Attack.h"
#include "battle/projectiles/Bullet.h"
#include "core/tables/talents/MissileDatabase.h"
#include "core/tables/talents/PenetratingDatabase.h"
#include "engine/object/FindObjects.h"
#include "arsenal/support/TalentFixture.h"

namespace {

using namespace arsenaltest;

// The tables are set in the constructor, so they are in place before a test body arms the hero.
class TurretsTest : public TalentFixture {
protected:
    TurretsTest() {
        auto& m = Table<MissileDatabase>(TalentID::missile, 4.0f, 10.0f);
        m.ratioDamages = {1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 2.2f};
        m.counts = {3, 3, 3, 3, 3, 4};
        auto& p = Table<PenetratingDatabase>(TalentID::penetrating, 1.0f, 12.0f);
        p.ratioDamages = {2, 2, 2, 2, 2, 3};
    }
    std::vector<Missile*> Flying() const {
        std::vector<Missile*> out;
        for (Missile* m : FindObjectsOfType<Missile>()) out.push_back(m);
        return out;
    }
};

TEST_F(TurretsTest, TheMissileTurretComesInWithItsTalentAndFiresOnlyOnceAimedWithinTenDegrees) {
    ArmedHero();
    auto* turret = Part<Missile_Attack>();
    ASSERT_NE(turret, nullptr);
    EXPECT_FALSE(turret->gameObject().activeSelf()) << "switched off until its talent";
    // Straight below the turret: its barrel rests pointing up, half a turn away.
    const Vector3 base = turret->transform().position();
    // Placed so that the barrel must make the longest possible turn, which makes the first volley
    // fall due before the aim is ready.
    HitRecorder& below = Dummy(base + Vector3(0, -4, 0));
    Seconds(2.0f);
    EXPECT_EQ(below.From<Missile_Attack>(), 0);

    Take(TalentID::missile);
    EXPECT_TRUE(turret->gameObject().activeSelf());
    EXPECT_EQ(turret->countMissile, 3) << "level 1 at once";
    EXPECT_FLOAT_EQ(turret->ratioDamage, 1.5f);
    Seconds(0.5f);
    EXPECT_TRUE(turret->lookTarget) << "turned within half a second";
    EXPECT_TRUE(Flying().empty()) << "the volley due while it was turning was skipped";
    // Brings the time since the pick to 1.05 s, just past the second volley's moment, so the
    // missiles are caught close to the muzzle.
    Seconds(0.55f);
    const std::vector<Missile*> missiles = Flying();
    ASSERT_EQ(missiles.size(), 3u) << "the next volley, a second later";
    // Across the firing line (here x) from -0.2 to +0.2 of the muzzle, landing -0.3 to +0.3
    // beside the target.
    std::vector<float> leave;
    std::vector<float> land;
    for (Missile* m : missiles) {
        leave.push_back(m->transform().position().x - turret->posAttack->position().x);
        land.push_back(m->pointerMovement->goal.x - below.transform().position().x);
        EXPECT_NEAR(m->pointerMovement->goal.y, below.transform().position().y, 0.05f);
        EXPECT_FLOAT_EQ(m->damager.damage, 150.0f);
    }
    // The order in which the missiles are found says nothing about their place in the row. Sorted,
    // the starts should read -0.2, 0, 0.2 and the landings -0.3, 0, 0.3.
    std::sort(leave.begin(), leave.end());
    std::sort(land.begin(), land.end());
    const float spots[] = {-1, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(leave[i], 0.2f * spots[i], 0.03f);
        EXPECT_NEAR(land[i], 0.3f * spots[i], 0.03f);
    }
    Seconds(1.0f);
    EXPECT_GE(below.From<Missile_Attack>(), 3) << "their blasts landed";
}

TEST_F(TurretsTest, ThePiercingTurretTakesTheEnemyNearestTheHeroAndShootsAlongItsBarrel) {
    ArmedHero();
    auto* turret = Part<Penetrating_Attack>();
    const Vector3 base = turret->transform().position();
    // Nearer the turret, farther from the hero.
    HitRecorder& byTurret = Dummy(base + Vector3(1.8f, 1.0f, 0));
    HitRecorder& byHero = Dummy({-2.0f, 0.6f, 0});
    Take(TalentID::penetrating);
    Seconds(0.05f);
    EXPECT_EQ(turret->targetCurrent(), &byHero.gameObject());
    Seconds(1.5f);
    ASSERT_GE(byHero.From<Penetrating_Attack>(), 1);
    EXPECT_FLOAT_EQ(byHero.Of<Penetrating_Attack>()[0].damage, 200.0f);
    EXPECT_EQ(byTurret.From<Penetrating_Attack>(), 0);
    const Vector2 aim = Facing::Toward(base, byHero.transform().position());
    // Both directions have length 1, so a product above 0.98 means that the barrel points within
    // about 11.5 degrees of the enemy.
    EXPECT_GT(Vector2::Dot(aim, {turret->body->up().x, turret->body->up().y}), 0.98f);
}

}  // namespace
