/*
 * Plays stages of boss waves frame by frame, 60 frames to the second, and checks when the warning,
 * fence, clearing, boss and victory come. The fixture's constructor registers the enemies and
 * stores the scene setup in `extra`; Start fills the tables and then calls Play, so a test calls
 * Start before it touches the scene. The helpers step the runtime until a state is reached, and
 * the tests compare frame counts. A static counter tells of bosses arriving, and the spawner's
 * list of live enemies tells who still stands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/camera/CameraManager.h"
#include "battle/damage/ObjectInit.h"
#include "battle/enemy/Enemy_Manager.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/support/PlayFixture.h"
#include "battle/waves/BossBarrier.h"
#include "battle/waves/Map.h"
#include "content/battle/StageTemplates.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/ResourcesData.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace {

using namespace engine;

// Counts every boss that comes into play, pooled copies reused included.
class Arrival : public Behaviour {
public:
    // Static, so it outlives each boss and each test; the fixture's constructor sets it back to 0.
    static inline int count = 0;
    void OnEnable() override { ++count; }
};

// Grunts leave on their own after a while, as if the hero fought them, so the wave keeps room.
class ShortLived : public Behaviour {
public:
    // The time is refilled on enabling because a pooled grunt may be used again: with the old
    // value, already at or below zero, it would leave on its first Update.
    void OnEnable() override { left_ = 3.5f; }
    void Update() override {
        left_ -= Time::deltaTime();
        if (left_ <= 0.0f) GetComponent<ObjectInit>()->DestroyObject();
    }

private:
    float left_ = 0.0f;
};

// A stage of 5 s waves (the test switch) on a 40 x 40 map with the game's 12 x 18 fence. The hero stands near the
// map's right edge at (18, 0), so a fence 3 units from it must be pulled in to x = 14. Grunts come
// in waves; each wave ends with a boss of its own.
class BossWaveTest : public battletest::PlayFixture {
protected:
    BossWaveTest() {
        Arrival::count = 0;
        Templates::Clear();
        Templates::Register("Grunt", []() -> GameObject& {
            // The layer matters: layerTargetClean below holds only "Enemy", so the clearing before
            // a boss takes grunts, while bosses stand on their own layer outside that mask.
            GameObject& o = GameObject::Create("Grunt", {.layer = LayerMask::NameToLayer("Enemy")});
            o.AddComponent<CircleCollider2D>({.radius = 0.3f, .isTrigger = true});
            o.AddComponent<Enemy_Manager>();
            o.AddComponent<ObjectInit>();
            o.AddComponent<ShortLived>();
            return o;
        });
        // No ShortLived here: a boss stays until a test calls Kill, so the length of the fight is
        // in the test's hands.
        Templates::Register("WaveBoss", []() -> GameObject& {
            GameObject& o = GameObject::Create("WaveBoss", {.layer = LayerMask::NameToLayer("Boss")});
            o.AddComponent<Enemy_Manager>();
            o.AddComponent<ObjectInit>();
            o.AddComponent<Arrival>();
            return o;
        });
        extra = [this] {
            GameObject& map = GameObject::Create("Map");
            map.AddComponent<BoxCollider2D>({.size = {40, 40}, .isTrigger = true}).SetEnabled(false);
            map.AddComponent<Map>();
            GameObject& cam = GameObject::Create("Main");
            cam.transform().SetPosition({14, 0, -10});
            cam.AddComponent<Camera>({.id = "main", .orthographicSize = 10});
            cam.AddComponent<CameraManager>({.id = "main"});
            GameObject::Create("Pools").AddComponent<PoolingManager>();
            auto& loader = GameObject::Create("GamePlay_LoadCharacter").AddComponent<GamePlay_LoadCharacter>();
            hero = &GameObject::Create("Hero");
            hero->transform().SetPosition({18, 0, 0});
            loader.hero = hero;
            barrier = content::BuildBossBarrier(nullptr).GetComponent<BossBarrier>();
            // Both banners are bare objects with nothing to hide them again, so ThroughTheWarning
            // has to switch the warning off by hand.
            warning = &GameObject::Create("BossWarning", {.active = false});
            clear = &GameObject::Create("StageClear", {.active = false});
            spawner->bossWarning = warning;
            spawner->stageClearObj = clear;
            spawner->layerTargetClean = static_cast<int>(LayerMask::GetMask("Enemy"));
        };
    }
    ~BossWaveTest() override { Templates::Clear(); }

    // Gives each of the `waves` waves one grunt entry and, if asked, one boss at the same index.
    // The resources are added before Play so that they are in place when the stage starts.
    void Start(int waves, bool withBosses = true) {
        // Emptied first because a test may call Start more than once; otherwise the waves of the
        // earlier stage would pile up.
        record = DataSpawnEnemies{};
        record.maxEnemies = 150;
        for (int i = 0; i < waves; ++i) {
            record.sourcesWaves.push_back({.enemySpawns = {EnemySpawn{.source = NamedTemplate("Grunt"), .percentage = 100}}});
            if (withBosses) record.bosses.emplace_back("WaveBoss");
        }
        ResourcesData registry;
        // The registry keeps a pointer to the fixture's member, so the record must live as long as
        // the stage does; a local variable here would dangle.
        registry.dataSpawnEnemies = {&record};
        Resources::Add("ResourcesData", std::move(registry));
        GameSettings settings;
        settings.fastSpawnBoss = true;
        Resources::Add("GameSettings", std::move(settings));
        Play();
    }

    static int Clock() { return static_cast<int>(GamePlay_Data::TimeGame().TotalSeconds()); }
    int Live() const { return static_cast<int>(spawner->enemiesActivate.size()); }
    GameObject& Fence() const { return *barrier->barrier; }
    // Runs until the boss warning is up, then plays the banner out.
    void ThroughTheWarning() {
        // A failed ASSERT in a helper leaves only the helper, and the calling test carries on. The
        // limit of 40 * 60 frames is 40 s.
        ASSERT_TRUE(rt.StepUntil([this] { return warning->activeSelf(); }, 40 * 60));
        ASSERT_TRUE(spawner->bossAction);
        // Half a second with the banner still up shows that time alone does not raise the fence;
        // once the banner is hidden, a single frame is enough.
        rt.Step(30);
        EXPECT_FALSE(Fence().activeSelf()) << "the fence waits for the banner";
        warning->SetActive(false);
        rt.Step();
        ASSERT_TRUE(Fence().activeSelf());
    }
    // Steps until `count` bosses have come in all; gives the frames it took.
    int UntilBosses(int count) {
        const int from = Time::frameCount();
        // The result is dropped on purpose of timing only: after a timeout the caller gets about
        // 1200 frames, far from the values it compares with. `count` is a total since the fixture
        // was built, not a number of new bosses.
        rt.StepUntil([count] { return Arrival::count >= count; }, 20 * 60);
        return Time::frameCount() - from;
    }
    static void Kill(GameObject& o) { o.GetComponent<ObjectInit>()->DestroyObject(); }
    // Finds a boss by its place among the live bosses, in list order, or gives null when there are
    // too few. With a grunt and two bosses in the list, index 1 skips the grunt, counts the first
    // boss as 0 and returns the second.
    GameObject* LiveBoss(int index) const {
        int seen = 0;
        for (const auto& ref : spawner->enemiesActivate) {
            // The order of the conditions counts: empty references drop out before the name is
            // read, and `seen` rises only for bosses.
            if (ref && ref->name.starts_with("WaveBoss") && seen++ == index) return ref.Get();
        }
        return nullptr;
    }

    DataSpawnEnemies record;
    GameObject* hero = nullptr;
    BossBarrier* barrier = nullptr;
    GameObject* warning = nullptr;
    GameObject* clear = nullptr;
};

TEST_F(BossWaveTest, TheBossWaveFencesClearsFightsAndGoesOnWithTheClockStopped) {
    Start(2);
    ThroughTheWarning();
    const int frozen = Clock();
    EXPECT_GT(frozen, 5) << "the first wave ends once the clock passes its 5 s";

    // The fence 3 units from the hero, pulled in so that it stays on the map.
    const Vector3 at = Fence().transform().position();
    // The hero is at x = 18, so a point 3 units away has x between 15 and 21 whatever the
    // direction. All of these lie beyond 20 - 12 / 2 = 14, which makes the result certain even if
    // the direction is not.
    EXPECT_NEAR(at.x, 20.0f - content::kBossFenceWidth / 2, 1e-4f);
    EXPECT_LE(std::abs(at.y), 3.0f + 1e-4f);
    // The two steps bracket the clearing: nothing is gone 115 frames after the fence rose, and all
    // is gone at 121, with 2 s being 120.
    rt.Step(2 * 60 - 5);
    EXPECT_GT(Live(), 0) << "the wave's grunts are still about";
    rt.Step(6);
    EXPECT_EQ(Live(), 0) << "cleared 2 s after the fence";
    EXPECT_EQ(Arrival::count, 0);

    EXPECT_NEAR(UntilBosses(1), 4 * 60, 2) << "the boss comes 4 s after the clearing";
    GameObject* boss = LiveBoss(0);
    ASSERT_NE(boss, nullptr);
    EXPECT_NEAR(boss->transform().position().x, at.x, 1e-4f);
    EXPECT_NEAR(boss->transform().position().y, at.y, 1e-4f);

    // Ten seconds is long enough to move the whole-second clock by ten if the boss did not hold
    // it.
    rt.Step(10 * 60);
    EXPECT_EQ(Clock(), frozen) << "no play time passes while the boss lives";
    EXPECT_TRUE(Fence().activeSelf());
    EXPECT_EQ(spawner->wave, 1);

    Kill(*boss);
    rt.Step();
    EXPECT_FALSE(Fence().activeSelf());
    EXPECT_FALSE(spawner->bossAction);
    EXPECT_EQ(spawner->wave, 2);
    rt.Step(2 * 60 + 5);
    EXPECT_GT(Clock(), frozen);

    // The last wave's boss ends the stage: the banner, 7 s, the victory.
    ThroughTheWarning();
    // Two waves of 5 s fit into 11. Had the clock run during the first fight, the 10 s stepped
    // above would have taken it past 20.
    EXPECT_EQ(Clock(), 11) << "the clock stood still through the first boss";
    UntilBosses(2);
    ASSERT_NE(LiveBoss(0), nullptr);
    // Read before the kill with no step in between, so arrival and death share a frame. The 300
    // frames that follow show that a quick kill does not shorten the pause.
    const int arrived = Time::frameCount();
    Kill(*LiveBoss(0));
    ASSERT_TRUE(rt.StepUntil([this] { return clear->activeSelf(); }, 10 * 60));
    EXPECT_NEAR(Time::frameCount() - arrived, 5 * 60, 2) << "the 5 s pause after a boss still runs";
    EXPECT_TRUE(spawner->bossAction) << "the clock stops for good";
    const int cleared = Time::frameCount();
    ASSERT_TRUE(rt.StepUntil([this] { return controller->endGame(); }, 10 * 60));
    EXPECT_NEAR(Time::frameCount() - cleared, 7 * 60, 2);
}

TEST_F(BossWaveTest, ARecordWithoutBossesEndsAfterItsFirstWaveOnceTheFieldIsEmpty) {
    for (int waves : {1, 3}) {
        SCOPED_TRACE(std::to_string(waves) + " waves");
        // The last case's victory paused play; a new stage starts unpaused.
        TimeGame::ResetFactors();
        Start(waves, false);
        // Remembers a warning seen on any frame, since one that rose and fell before the clear
        // banner would be missed by a single check at the end.
        bool warned = false;
        ASSERT_TRUE(rt.StepUntil([&] {
            warned = warned || warning->activeSelf();
            return clear->activeSelf();
        }, 30 * 60));
        EXPECT_FALSE(warned);
        EXPECT_EQ(Live(), 0) << "the banner waits for the last grunt";
        // The first spawn comes at 7 s, past the first wave's 5 s; its grunts live 3.5 s.
        EXPECT_GE(Clock(), 10);
        // A grunt spawned at 7 s leaves at 10.5 s, so the clock reads 10 or 11 for one wave and
        // for three alike.
        EXPECT_LE(Clock(), 11) << "no second wave is played";
        EXPECT_EQ(spawner->wave, 1);
        EXPECT_TRUE(spawner->bossAction) << "the clear pause counts as no play time";
        const int cleared = Time::frameCount();
        ASSERT_TRUE(rt.StepUntil([this] { return controller->endGame(); }, 10 * 60));
        EXPECT_NEAR(Time::frameCount() - cleared, 3 * 60, 2);
        EXPECT_TRUE(Open("BoardVictory"));
    }
}

TEST_F(BossWaveTest, VeryHardSendsTwoBossesFiveSecondsApartAndWaitsForBoth) {
    // Set before Start, so that the stage is already at this level when it begins. The record
    // still lists one boss for the wave; both arrivals come from that one entry.
    GameSetup::gameLevel = GameLevel::veryhard;
    Start(1);
    // The harder levels open with their description, which holds play until it is closed.
    controller->CloseBoard("BoardDescribeLevel");
    ThroughTheWarning();
    UntilBosses(1);
    EXPECT_NEAR(UntilBosses(2), 5 * 60, 2);
    // Both pointers are taken while both bosses live, because the index of the second would shift
    // to 0 once the first is gone.
    GameObject* first = LiveBoss(0);
    GameObject* second = LiveBoss(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(first->transform().position().x, second->transform().position().x, 1e-4f);
    EXPECT_NEAR(first->transform().position().y, second->transform().position().y, 1e-4f);

    Kill(*first);
    // With a single boss the fence falls one frame after its death, so 60 frames leave ample room
    // for a wrong early end to show.
    rt.Step(60);
    EXPECT_TRUE(Fence().activeSelf());
    EXPECT_FALSE(clear->activeSelf()) << "one boss is still standing";
    Kill(*second);
    ASSERT_TRUE(rt.StepUntil([this] { return clear->activeSelf(); }, 6 * 60));
    EXPECT_FALSE(Fence().activeSelf());
}

}  // namespace
