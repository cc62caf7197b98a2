// A crowd of 2,000 dynamic circle bodies pressed toward one point so they push each other, and
// 2,000 trigger projectiles flying through it, on one core. Prints the cost of one physics step
// (the budget is 3 ms) and how many overlap queries a second the crowd allows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace engine;

constexpr int kCrowd = 2000;
constexpr int kProjectiles = 2000;
constexpr float kArena = 24.0f;
constexpr float kStep = 1.0f / 60.0f;

// Counts hits the way a bullet script would look at them.
class HitCounter : public Behaviour {
public:
    int hits = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++hits; }
};

struct Crowd {
    Runtime rt;
    PhysicsWorld* world = nullptr;
    std::vector<Rigidbody2D*> enemies;
    std::vector<Rigidbody2D*> projectiles;
    std::uint32_t seed = 12345u;

    float Next() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    }

    Crowd() {
        Resources::SetContentRoot(GAME_CONTENT_DIR);
        world = &PhysicsWorld::Get();
        const int enemy = LayerMask::NameToLayer("Enemy"), heroBullet = LayerMask::NameToLayer("HeroBullet");
        for (int i = 0; i < kCrowd; ++i) {
            auto& o = GameObject::Create("Enemy", {.layer = enemy});
            const float a = static_cast<float>(i) * 2.39996f;
            const float r = 0.45f * std::sqrt(static_cast<float>(i));
            o.transform().SetPosition(Vector3(r * std::cos(a), r * std::sin(a), 0));
            enemies.push_back(&o.AddComponent<Rigidbody2D>({.linearDrag = 2.0f, .freezeRotation = true}));
            o.AddComponent<CircleCollider2D>({.radius = 0.3f});
        }
        for (int i = 0; i < kProjectiles; ++i) {
            auto& o = GameObject::Create("Bullet", {.layer = heroBullet});
            o.transform().SetPosition(Vector3((Next() * 2 - 1) * kArena, (Next() * 2 - 1) * kArena, 0));
            auto& rb = o.AddComponent<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic});
            const float heading = Next() * 6.2831853f;
            rb.SetVelocity({8.0f * std::cos(heading), 8.0f * std::sin(heading)});
            o.AddComponent<CircleCollider2D>({.radius = 0.1f, .isTrigger = true});
            o.AddComponent<HitCounter>();
            projectiles.push_back(&rb);
        }
        for (int i = 0; i < 90; ++i) Step();
    }

    // What the game's scripts do between steps: press the crowd inward, wrap bullets that left.
    void Steer() {
        for (Rigidbody2D* rb : enemies) {
            const Vector2 p = rb->position();
            rb->AddForce(p.normalized() * -6.0f);
        }
        for (Rigidbody2D* rb : projectiles) {
            const Vector2 p = rb->position();
            if (std::fabs(p.x) > kArena || std::fabs(p.y) > kArena) rb->SetPosition(p * -0.98f);
        }
    }

    void Step() {
        Steer();
        world->FixedStep(kStep);
    }
};

Crowd& Shared() {
    static auto crowd = std::make_unique<Crowd>();
    return *crowd;
}

// Argument 1 takes the engine's older paths (PhysicsWorld::legacyPaths), so the step's cost
// before and after them is printed in one run.
void BM_PhysicsStep(benchmark::State& state) {
    Crowd& crowd = Shared();
    PhysicsWorld::legacyPaths = state.range(0) != 0;
    state.SetLabel(PhysicsWorld::legacyPaths ? "older physics paths" : "current");
    b2Profile sum{};
    for (auto _ : state) {
        state.PauseTiming();
        crowd.Steer();
        state.ResumeTiming();
        crowd.world->FixedStep(kStep);
        const b2Profile p = crowd.world->box2dProfile();
        sum.step += p.step;
        sum.collide += p.collide;
        sum.solve += p.solve;
        sum.broadphase += p.broadphase;
        sum.solveTOI += p.solveTOI;
    }
    // What b2World::Step itself took, so the engine's share of a step can be read off, and its
    // parts: the narrow phase, the island solver (which takes in the broad phase's new pairs) and
    // the time-of-impact pass (zero where the pass did not run: the current path has no body
    // that asks for it).
    const double n = static_cast<double>(state.iterations());
    state.counters["box2d ms"] = sum.step / n;
    state.counters["box2d collide"] = sum.collide / n;
    state.counters["box2d solve"] = sum.solve / n;
    state.counters["box2d broadphase"] = sum.broadphase / n;
    state.counters["box2d toi"] = sum.solveTOI / n;
    state.counters["bodies"] = static_cast<double>(crowd.world->bodyCount());
    state.counters["contacts"] = static_cast<double>(crowd.world->contactCount());
    PhysicsWorld::legacyPaths = false;
}
BENCHMARK(BM_PhysicsStep)->ArgName("legacy")->Arg(1)->Arg(0)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_OverlapCircle(benchmark::State& state) {
    Crowd& crowd = Shared();
    std::vector<Collider2D*> out;
    ContactFilter2D enemiesOnly{.layerMask = LayerMask::GetMask("Enemy")};
    std::int64_t found = 0;
    int i = 0;
    for (auto _ : state) {
        const Vector2 centre = crowd.enemies[static_cast<size_t>(i++ % kCrowd)]->position();
        found += Physics2D::OverlapCircle(centre, 1.5f, enemiesOnly, out);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["found per query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapCircle);

}  // namespace

BENCHMARK_MAIN();
