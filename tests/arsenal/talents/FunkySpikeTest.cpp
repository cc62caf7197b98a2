/*
 * Runs the spike talent against a table the test fills itself and checks how many spikes appear,
 * what their bullets carry and when both are gone. The table and hero come first, then the talent
 * is taken and a frame is stepped, since the attack runs in the game loop and not inside the pick.
 * Results are read from the live objects found in the scene.
 */
#include <gtest/gtest.h>

#include "arsenal/kit/BulletHeadogVehicle.h"
#include "arsenal/talents/spikes/FunkySpikeAttack.h"
#include "arsenal/talents/spikes/FunkySpikeProjectile.h"
#include "core/tables/talents/FunkySpikeDatabase.h"
#include "engine/object/FindObjects.h"
#include "arsenal/support/TalentFixture.h"

namespace {

using namespace arsenaltest;

class FunkySpikeTest : public TalentFixture {
protected:
    FunkySpikeDatabase& Spikes(float timeLife) {
        auto& t = Table<FunkySpikeDatabase>(TalentID::funkySpike, 4.0f, timeLife);
        t.timeShootEachProjectile = 0.3f;
        t.timeLifeEachBulletOfProjectile = 0.5f;
        t.damageRatioLevel = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.8f};
        return t;
    }
    template <typename T>
    std::vector<T*> Live() const {
        std::vector<T*> out;
        for (T* t : FindObjectsOfType<T>()) out.push_back(t);
        return out;
    }
};

TEST_F(FunkySpikeTest, LevelsGiveMoreSpikesAndMoreRingsAndEachBulletCarriesTheRatioTwice) {
    Spikes(1.0f);
    ArmedHero();
    struct Case {
        int level;
        std::size_t spikes;
        std::size_t bulletsPerShot;
        bool super;
    };
    int level = 0;
    // Bullets per spike follow from the totals: 4 / 1 = 4 at level 1, 16 / 2 = 8 at level 3 and 24
    // / 3 = 8 at level 6.
    for (const Case c : {Case{1, 1, 4, false}, Case{3, 2, 16, false}, Case{6, 3, 24, true}}) {
        SCOPED_TRACE(c.level);
        // Takes add up, so the loop takes the difference: 1, then 2, then 3 more.
        Take(TalentID::funkySpike, c.level - level);
        level = c.level;
        Part<FunkySpikeAttack>()->ResetAttack();
        rt.Step();
        const std::vector<FunkySpikeProjectile*> spikes = Live<FunkySpikeProjectile>();
        ASSERT_EQ(spikes.size(), c.spikes);
        for (FunkySpikeProjectile* s : spikes) EXPECT_EQ(s->gameObject().name.find("Super") != std::string::npos, c.super);
        Seconds(0.3f);
        const std::vector<BulletHeadogVehicle*> bullets = Live<BulletHeadogVehicle>();
        ASSERT_EQ(bullets.size(), c.bulletsPerShot) << "one shot of every spike";
        for (BulletHeadogVehicle* b : bullets) {
            // The ratio counts twice: 100 x 0.5 x 0.5 = 25, and 64 with level 6's 0.8.
            EXPECT_FLOAT_EQ(b->damager.damage, c.super ? 100.0f * 0.8f * 0.8f : 25.0f);
            EXPECT_NEAR(b->time, 0.5f, 0.05f) << "its own life, not the default, also on a copy's first use";
        }
        // A spike's last shot leaves by 1 s and its bullet lives 0.5 s, so 1.8 s in all outlasts
        // both.
        Seconds(1.5f);
        EXPECT_TRUE(Live<FunkySpikeProjectile>().empty()) << "the table's life, then back to the pool";
        EXPECT_TRUE(Live<BulletHeadogVehicle>().empty());
    }
}

TEST_F(FunkySpikeTest, ASpikeThatLivesLessThanItsShootingIntervalNeverShoots) {
    Spikes(0.2f);
    HitRecorder& near = Dummy({0, 1.0f, 0});
    ArmedHero();
    Take(TalentID::funkySpike);
    rt.Step();
    EXPECT_EQ(Live<FunkySpikeProjectile>().size(), 1u);
    Seconds(1.0f);
    EXPECT_TRUE(Live<BulletHeadogVehicle>().empty());
    EXPECT_EQ(near.From<FunkySpikeAttack>(), 0);
}

}  // namespace
