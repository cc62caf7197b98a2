#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Random.h"

using namespace engine;
using namespace enginetest;

namespace {

ParticleSystem::Def Burst(int count, float lifetime) {
    return {.duration = 0.1f, .loop = false, .startLifetime = lifetime, .startSpeed = 2.0f, .startSize = 0.2f,
            .rateOverTime = 0.0f, .bursts = {{0.0f, count}}};
}

class HitLog : public Behaviour {
public:
    std::vector<std::string>* lines = nullptr;
    void OnParticleCollision(GameObject& other) override { lines->push_back(gameObject().name + "<-" + other.name); }
};

class ParticleSystemTest : public ::testing::Test, public RenderFixture {};

TEST_F(ParticleSystemTest, StopActionDisableDeactivatesWhenTheLastParticleDies) {
    auto def = Burst(6, 0.5f);
    def.stopAction = ParticleStopAction::Disable;
    auto& ps = Make<ParticleSystem>("fx", {0, 0, 0}, def);
    rt().Step();
    EXPECT_EQ(ps.particleCount(), 6);
    int frames = 1;
    while (ps.gameObject().activeSelf() && frames < 200) {
        EXPECT_GT(ps.particleCount(), 0) << "still active with no particles at frame " << frames;
        rt().Step();
        ++frames;
    }
    EXPECT_FALSE(ps.gameObject().activeSelf());
    EXPECT_NEAR(frames, 30, 1);  // 0.5 s of 1/60 s frames
    EXPECT_EQ(ps.particleCount(), 0);

    // A pooled effect plays again on reactivation.
    ps.gameObject().SetActive(true);
    rt().Step();
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 6);
}

TEST_F(ParticleSystemTest, PlayStopClearDurationAndDeactivation) {
    ParticleSystem::Def def{.duration = 1.0f, .loop = true, .startLifetime = 2.0f, .playOnAwake = false,
                            .rateOverTime = 60.0f};
    auto& ps = Make<ParticleSystem>("fx", {0, 0, 0}, def);
    rt().Step();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);

    ps.Play();
    rt().Step(30);
    EXPECT_NEAR(ps.particleCount(), 30, 1);
    LogCapture log;
    ps.SetDuration(3.0f);
    EXPECT_EQ(ps.duration(), 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    ps.Stop();
    int alive = ps.particleCount();
    rt().Step();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), alive);  // no new ones, old ones play out
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    ps.SetDuration(3.0f);
    EXPECT_EQ(ps.duration(), 3.0f);

    ps.Play();
    rt().Step(10);
    ps.gameObject().SetActive(false);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, EffectsNeverDrawFromTheGameplayRandomSource) {
    Random::InitState(42);
    auto before = Random::state();
    Make<ParticleSystem>("a", {0, 0, 0}, Burst(50, 1.0f));
    rt().Step(5);
    EXPECT_EQ(Random::state(), before);
}

// Headless, a system without collision moves its particles only when something draws them: the
// picture must still show each particle where its own motion took it, across several draws and
// with the emitter moving away (particles stay in the world).
TEST_F(ParticleSystemTest, ParticlesDrawWhereTheirMotionTookThem) {
    auto def = Burst(1, 10.0f);
    def.shapeRadius = 0.0f;
    def.shapeArc = 0.0f;  // straight along +x
    def.startSpeed = 0.5f;
    def.startSize = 0.5f;
    auto& ps = Make<ParticleSystem>("fx", {-2, 0, 0}, def);
    // Centre of what was drawn, in pixels (40 to the world unit, the origin at 100, 200).
    auto drawnAt = [&] {
        const Image img = render().RenderFrameImage();
        const uint8_t* bg = img.pixel(0, 0);
        double sx = 0, sy = 0, n = 0;
        for (int y = 0; y < img.height; ++y) {
            for (int x = 0; x < img.width; ++x) {
                const uint8_t* p = img.pixel(x, y);
                if (p[0] == bg[0] && p[1] == bg[1] && p[2] == bg[2]) continue;
                sx += x + 0.5;
                sy += y + 0.5;
                n += 1;
            }
        }
        return n > 0 ? Vector2(static_cast<float>(sx / n), static_cast<float>(sy / n)) : Vector2(-1, -1);
    };
    struct Row {
        int frames;
        float x;  // world x of the particle after them
    };
    // Emitted in the first frame at x = -2, then half a unit a second; the last gap is longer than
    // the steps a system keeps.
    for (const Row& r : {Row{61, -1.5f}, Row{30, -1.25f}, Row{1, -2.0f + 0.5f * 91 / 60}, Row{300, -2.0f + 0.5f * 391 / 60}}) {
        rt().Step(r.frames);
        ps.transform().SetPosition({2, 3, 0});
        ASSERT_EQ(ps.particleCount(), 1);
        const Vector2 at = drawnAt();
        EXPECT_NEAR(at.x, 100.0f + r.x * 40.0f, 1.0f) << "after " << r.frames << " more frames";
        EXPECT_NEAR(at.y, 200.0f, 1.0f);
    }
}

TEST_F(ParticleSystemTest, CollisionMessagesReachBothSidesOncePerFrame) {
    std::vector<std::string> lines;
    auto& target = GameObject::Create("target");
    target.AddComponent<HitLog>().lines = &lines;
    auto& bystander = GameObject::Create("bystander");
    bystander.AddComponent<HitLog>().lines = &lines;
    int queries = 0;
    render().SetParticleOverlapQuery(
        [&](const Vector2&, float, uint32_t mask, std::vector<GameObject*>& out) {
            ++queries;
            if (mask & (1u << 3)) out.push_back(&target);
        });
    auto def = Burst(5, 1.0f);
    def.collision = true;
    def.collisionLayerMask = 1u << 3;
    def.sendCollisionMessages = true;
    auto& ps = Make<ParticleSystem>("fx", {0, 0, 0}, def);
    ps.gameObject().AddComponent<HitLog>().lines = &lines;
    rt().Step(2);
    EXPECT_EQ(queries, 10);  // five particles, two frames
    EXPECT_EQ(lines, (std::vector<std::string>{"fx<-target", "target<-fx", "fx<-target", "target<-fx"}));
}

TEST_F(ParticleSystemTest, ByDefaultPhysicsFindsSolidCollidersOnTheMaskOnly) {
    std::vector<std::string> lines;
    auto make = [&](const char* name, int layer, bool trigger) {
        auto& obj = GameObject::Create(name, {.layer = layer});
        obj.AddComponent<CircleCollider2D>({.radius = 0.5f, .isTrigger = trigger});
        obj.AddComponent<HitLog>().lines = &lines;
    };
    make("wall", 3, false);
    make("sensor", 3, true);
    make("other layer", 4, false);
    auto def = Burst(3, 1.0f);
    def.startSpeed = 0.0f;
    def.shapeRadius = 0.0f;
    def.collision = true;
    def.collisionLayerMask = 1u << 3;
    def.sendCollisionMessages = true;
    Make<ParticleSystem>("fx", {0, 0, 0}, def);
    rt().Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"wall<-fx"}));
}

}  // namespace

namespace {

class PooledEffectTest : public ::testing::Test, public RenderFixture {};

// Pools copy a template, or a live effect, and reuse the copies: each copy must play on its own,
// with its own particles, and get its own material once it asks for one.
TEST_F(PooledEffectTest, CopiesPlayOnTheirOwnAndKeepTheirOwnMaterial) {
    auto def = Burst(4, 1.0f);
    def.startSpeed = MinMax(1.0f, 5.0f);
    Templates::Register("test_burst", [def]() -> GameObject& {
        auto& root = GameObject::Create("burst");
        root.AddComponent<ParticleSystem>(def);
        return root;
    });
    GameObject& a = Instantiate(Templates::Get("test_burst"));
    GameObject& b = Instantiate(Templates::Get("test_burst"));
    rt().Step();
    auto& pa = *a.GetComponent<ParticleSystem>();
    auto& pb = *b.GetComponent<ParticleSystem>();
    EXPECT_EQ(pa.particleCount(), 4);
    EXPECT_EQ(pb.particleCount(), 4);

    GameObject& live = Instantiate(a);
    rt().Step();
    EXPECT_TRUE(live.GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(live.GetComponent<ParticleSystem>()->particleCount(), 4);

    pa.material().SetFloat("_EffectAmount", 1.0f);
    EXPECT_EQ(pb.material().GetFloat("_EffectAmount"), 0.0f);
    EXPECT_EQ(Material::DefaultSprite()->GetFloat("_EffectAmount"), 0.0f);
}

}  // namespace
