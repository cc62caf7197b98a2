#pragma once
// What the crowd benches of the play scene share: the scene opened around an undying hero with the
// stage's own spawning stopped, a crowd kept topped up around the hero, and the measured frames'
// costs and allocations. Include it from the bench's one source file (it brings the counting new).
#include <benchmark/benchmark.h>

#include "CountingNew.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/damage/ObjectInit.h"
#include "battle/hero/Hero_TakeDamage.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/pools/PoolingManager.h"
#include "core/time/TimeGame.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace benchplay {

// A point `inner` to `inner + width` units from `hero` by a golden-angle walk, so a bench draws no
// random numbers of its own.
inline engine::Vector3 Around(const engine::Vector3& hero, int i, float inner, float width) {
    const float a = static_cast<float>(i) * 2.39996f;
    const float r = inner + width * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
    return {hero.x + r * std::cos(a), hero.y + r * std::sin(a), 0.0f};
}

// Opens the play scene and returns its hero, made undying, with the stage's spawning stopped so
// the bench alone decides the crowd; without a hero the bench is skipped and null returned.
inline engine::GameObject* OpenPlay(engine::Runtime& rt, benchmark::State& state) {
    rt.LoadSceneNow("GamePlay");
    rt.Step(2);
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) {
        state.SkipWithError("the play scene has no hero");
        return nullptr;
    }
    if (auto* intake = hero->GetComponent<Hero_TakeDamage>()) intake->isUnDead = true;
    if (auto* spawner = GamePlay_SpawnEnemies::Instance.Get()) spawner->StopAllCoroutines();
    return hero;
}

// A pooled copy of `source` at `at`, set up the way the spawner sets up its enemies.
inline engine::GameObject* Spawn(const engine::TemplateRef& source, const engine::Vector3& at) {
    engine::GameObject* o = PoolingManager::GetObjectPooled(source, at);
    if (o) {
        if (auto* init = o->GetComponent<ObjectInit>()) init->InitObject();
    }
    return o;
}

// Live copies of some templates, topped up to a count each frame as they die.
struct Crowd {
    std::vector<engine::Ref<engine::GameObject>> live;
    int counter = 0;

    // Tops up to `count`, taking `kinds` in turn, from `inner` to `inner + width` around `at`.
    void TopUp(const std::vector<engine::TemplateRef>& kinds, const engine::Vector3& at, int count, float inner,
               float width) {
        std::erase_if(live, [](const engine::Ref<engine::GameObject>& o) { return !o || !o->activeInHierarchy(); });
        while (static_cast<int>(live.size()) < count && !kinds.empty()) {
            const engine::TemplateRef& kind = kinds[static_cast<std::size_t>(counter) % kinds.size()];
            engine::GameObject* o = Spawn(kind, Around(at, counter++, inner, width));
            if (!o) return;
            live.emplace_back(*o);
        }
    }
};

// The frames a bench measures after its warm-up: their costs and the heap allocations they made.
// A pool that reaches a new peak makes a copy, and a copy is allocations; that is demand (more
// objects live at once than ever before), not waste, and a crowd that keeps growing (gems no one
// collects) never stops doing it. So the allocations are also given apart: those of the frames in
// which no pool grew, and how many frames some pool did.
class FrameCosts {
public:
    FrameCosts(int warm, int measured) : warm_(warm), measured_(measured) { costs_.reserve(static_cast<std::size_t>(measured)); }

    int frames() const { return warm_ + measured_; }

    // Runs one frame of play at full speed, and `alsoTimed` after it within the measure, counting
    // the frame once `frame` is past the warm-up.
    void Step(engine::Runtime& rt, int frame) {
        Step(rt, frame, [] {});
    }
    template <typename AlsoTimed>
    void Step(engine::Runtime& rt, int frame, AlsoTimed&& alsoTimed) {
        TimeGame::SetTimeScalePauseGame(1.0f);
        const long long copiesBefore = CopiesMade();
        const long long before = benchcount::allocations.load();
        benchcount::watch = frame >= warm_;
        const auto begin = std::chrono::steady_clock::now();
        rt.Step(1);
        alsoTimed();
        benchcount::watch = false;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        const long long made = benchcount::allocations.load() - before;
        if (frame < warm_) return;
        costs_.push_back(ms);
        allocations_ += made;
        if (CopiesMade() != copiesBefore) {
            ++growthFrames_;
        } else {
            steadyAllocations_ += made;
        }
    }

    // Prints the median and worst frame and the allocations a frame.
    void Report(benchmark::State& state) {
        std::sort(costs_.begin(), costs_.end());
        state.counters["median_frame_ms"] = costs_.empty() ? 0.0 : costs_[costs_.size() / 2];
        state.counters["worst_frame_ms"] = costs_.empty() ? 0.0 : costs_.back();
        state.counters["allocs_per_frame"] = static_cast<double>(allocations_) / measured_;
        const int steady = measured_ - growthFrames_;
        state.counters["pool_growth_frames"] = growthFrames_;
        state.counters["allocs_per_frame_no_pool_growth"] = steady > 0 ? static_cast<double>(steadyAllocations_) / steady : 0.0;
    }

private:
    static long long CopiesMade() {
        const PoolingManager* pools = PoolingManager::Instance.Get();
        return pools ? pools->CopiesMadeOfAll() : 0;
    }

    int warm_;
    int measured_;
    std::vector<double> costs_;
    long long allocations_ = 0;
    int growthFrames_ = 0;
    long long steadyAllocations_ = 0;
};

// Prints the largest number of copies each named pool made.
template <typename Names>
void ReportPools(benchmark::State& state, const Names& names) {
    PoolingManager* pools = PoolingManager::Instance.Get();
    if (!pools) return;
    for (const char* name : names) state.counters[std::string("peak_pool_") + name] = pools->CopiesMade(engine::Templates::Get(name));
}
inline void ReportPools(benchmark::State& state, std::initializer_list<const char*> names) {
    ReportPools<std::initializer_list<const char*>>(state, names);
}

}  // namespace benchplay
