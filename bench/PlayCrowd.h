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
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/damage/ObjectInit.h"
#include "battle/hero/Hero_TakeDamage.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/pools/PoolingManager.h"
#include "core/time/TimeGame.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeModule.h"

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

// Warms the scene's pools before a measure to the copies play will ask of them, the game's own
// way. Some pools keep growing long after the crowd is full (gems dropped by the killed enemies
// lie a minute before they go), so each pool's growth since Mark() is carried over the measure,
// with some headroom on top: a pool of `made` copies that made `grown` of them since the mark is
// warmed to (made + grown * measureOverMarked) * headroom.
//
// Warm() takes copies until each pool has made that many, lets them live one frame far from the
// play (so what a copy does on its first frame, its start and its physics shapes, is done), then
// switches every one off, which puts it back. The pools of `pinned`, loads the bench holds at a
// fixed count, already have that size and are left alone: spare copies of them would come into
// play later with what a copy sets up on its first hit or death still ahead of them. An enemy
// switched off counts as killed, so the kill count is put back afterwards.
class PoolWarmer {
public:
    void Mark() {
        marked_.clear();
        if (PoolingManager* pools = PoolingManager::Instance.Get()) {
            for (const engine::TemplateRef& source : pools->PooledTemplates()) marked_.emplace_back(source, pools->CopiesMade(source));
        }
    }

    void Warm(engine::Runtime& rt, float measureOverMarked, float headroom, std::initializer_list<engine::TemplateRef> pinned) {
        PoolingManager* pools = PoolingManager::Instance.Get();
        if (!pools) return;
        const int kills = GamePlay_Data::CountEnemiesKilled();
        std::vector<engine::Ref<engine::GameObject>> taken;
        for (const engine::TemplateRef& source : pools->PooledTemplates()) {
            if (std::find(pinned.begin(), pinned.end(), source) != pinned.end()) continue;
            const int made = pools->CopiesMade(source);
            const int grown = made - MarkedOf(source);
            const int copies = static_cast<int>(std::ceil((static_cast<float>(made) + static_cast<float>(grown) * measureOverMarked) * headroom));
            while (pools->CopiesMade(source) < copies) {
                // Apart from one another and far from the hero, so they meet neither it nor each other.
                const auto n = static_cast<float>(taken.size());
                const engine::Vector3 far{1.0e4f + 3.0f * std::fmod(n, 200.0f), 1.0e4f + 3.0f * std::floor(n / 200.0f), 0.0f};
                engine::GameObject* o = PoolingManager::GetObjectPooled(source, far);
                if (!o) break;
                taken.emplace_back(*o);
            }
        }
        rt.Step(1);
        for (const auto& o : taken) {
            if (o && o->activeSelf()) o->SetActive(false);
        }
        GamePlay_Data::SetCountEnemiesKilled(kills);
    }

private:
    int MarkedOf(const engine::TemplateRef& source) const {
        for (const auto& [s, made] : marked_) {
            if (s == source) return made;
        }
        return 0;
    }

    std::vector<std::pair<engine::TemplateRef, int>> marked_;
};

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

// Where a frame's time went: the last module of every phase notes the clock as the phase ends,
// and adds up what Box2D's own step took over the frame's fixed steps (the profile Box2D leaves of
// the step just taken, read after the physics module).
class FrameClock : public engine::RuntimeModule {
public:
    // The stretches a frame is cut into, each ending with the phase hook named.
    enum Part { kInput, kFixed, kUiEvents, kUpdate, kAnimation, kLateLayout, kOutput, kEnd, kParts };
    static constexpr const char* kPartNames[kParts] = {"input",     "fixed",       "sequences+ui", "update+tweens",
                                                       "animation", "late+layout", "output",       "end"};
    struct Split {
        double ms[kParts] = {};
        double box2dMs = 0.0;
    };

    int ModuleOrder() const override { return 1 << 30; }
    const char* ModuleName() const override { return "bench frame clock"; }

    void Begin() {
        split_ = {};
        last_ = std::chrono::steady_clock::now();
    }
    const Split& split() const { return split_; }

    void FrameBegin() override { Note(kInput); }
    void FixedStep(float) override {
        Note(kFixed);
        if (auto* rt = engine::Runtime::Current()) {
            if (auto* world = rt->FindModule<engine::PhysicsWorld>()) split_.box2dMs += world->box2dProfile().step;
        }
    }
    void UIEvents() override { Note(kUiEvents); }
    void Tweens() override { Note(kUpdate); }
    void Animation() override { Note(kAnimation); }
    void Layout() override { Note(kLateLayout); }
    void Output() override { Note(kOutput); }
    void FrameEnd() override { Note(kEnd); }

private:
    void Note(Part part) {
        const auto now = std::chrono::steady_clock::now();
        split_.ms[part] += std::chrono::duration<double, std::milli>(now - last_).count();
        last_ = now;
    }

    Split split_;
    std::chrono::steady_clock::time_point last_;
};

// The frames a bench measures after its warm-up: their costs, Box2D's own share of them and the
// heap allocations they made. A pool that reaches a new peak makes a copy, and a copy is
// allocations; that is demand (more objects live at once than ever before), not waste, and a
// crowd that keeps growing (gems no one collects) never stops doing it. So the allocations are
// also given apart: those of the frames in which no pool grew, and how many frames some pool did.
class FrameCosts {
public:
    FrameCosts(int warm, int measured) : warm_(warm), measured_(measured) { frames_.reserve(static_cast<std::size_t>(measured)); }

    int frames() const { return warm_ + measured_; }

    // Runs one frame of play at full speed, and `alsoTimed` after it within the measure, counting
    // the frame once `frame` is past the warm-up.
    void Step(engine::Runtime& rt, int frame) {
        Step(rt, frame, [] {});
    }
    template <typename AlsoTimed>
    void Step(engine::Runtime& rt, int frame, AlsoTimed&& alsoTimed) {
        FrameClock* clock = rt.FindModule<FrameClock>();
        if (!clock) clock = &rt.AddModule(std::make_unique<FrameClock>());
        TimeGame::SetTimeScalePauseGame(1.0f);
        const long long copiesBefore = CopiesMade();
        const long long before = benchcount::allocations.load();
        benchcount::watch = frame >= warm_;
        const auto begin = std::chrono::steady_clock::now();
        clock->Begin();
        rt.Step(1);
        alsoTimed();
        benchcount::watch = false;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        const long long made = benchcount::allocations.load() - before;
        if (frame < warm_) return;
        frames_.push_back({frame, ms, clock->split(), made, CopiesMade() != copiesBefore, {}});
    }

    // Names what else the last measured frame did, for the list of the worst frames.
    void NoteLast(int frame, const std::string& what) {
        if (frames_.empty() || frames_.back().index != frame) return;
        std::string& note = frames_.back().note;
        note += note.empty() ? what : ", " + what;
    }

    // Prints the median and worst frame, Box2D's share of a frame and the allocations a frame, and
    // lists the costliest frames on the error stream under `title`.
    void Report(benchmark::State& state, const std::string& title = {}) {
        std::vector<double> ms, box2d, rest;
        long long allocations = 0, steadyAllocations = 0;
        int growthFrames = 0;
        for (const Frame& f : frames_) {
            ms.push_back(f.ms);
            box2d.push_back(f.split.box2dMs);
            rest.push_back(f.ms - f.split.box2dMs);
            allocations += f.allocations;
            if (f.poolGrew) {
                ++growthFrames;
            } else {
                steadyAllocations += f.allocations;
            }
        }
        state.counters["median_frame_ms"] = Median(ms);
        state.counters["worst_frame_ms"] = ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end());
        state.counters["box2d_step_ms"] = Median(box2d);
        state.counters["frame_minus_box2d_ms"] = Median(rest);
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / measured_;
        const int steady = measured_ - growthFrames;
        state.counters["pool_growth_frames"] = growthFrames;
        state.counters["allocs_per_frame_no_pool_growth"] = steady > 0 ? static_cast<double>(steadyAllocations) / steady : 0.0;
        PrintWorst(title);
    }

private:
    struct Frame {
        int index;
        double ms;
        FrameClock::Split split;
        long long allocations;
        bool poolGrew;
        std::string note;
    };

    static double Median(std::vector<double>& v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    }

    // The few costliest frames with their index, where their time went and what they did, after
    // the same split of the median frame, so a spike can be told from a pool growing, a preference
    // commit or a frame that is simply full.
    void PrintWorst(const std::string& title) const {
        if (frames_.empty()) return;
        std::vector<const Frame*> order;
        for (const Frame& f : frames_) order.push_back(&f);
        std::sort(order.begin(), order.end(), [](const Frame* a, const Frame* b) { return a->ms > b->ms; });
        std::string text = "[worst frames]";
        if (!title.empty()) text += " " + title;
        text += ":\n  median  " + Describe(MedianSplit(), Median(order));
        for (std::size_t i = 0; i < std::min<std::size_t>(kWorstListed, order.size()); ++i) {
            const Frame& f = *order[i];
            std::string what = std::to_string(f.allocations) + " allocs";
            if (f.poolGrew) what += ", pool growth";
            if (!f.note.empty()) what += ", " + f.note;
            char index[16];
            std::snprintf(index, sizeof index, "  #%-5d ", f.index);
            text += "\n" + std::string(index) + Describe(f.split, f.ms) + "; " + what;
        }
        std::fprintf(stderr, "%s\n", text.c_str());
    }

    static double Median(const std::vector<const Frame*>& byCost) { return byCost[byCost.size() / 2]->ms; }

    FrameClock::Split MedianSplit() const {
        FrameClock::Split median;
        std::vector<double> v(frames_.size());
        for (int p = 0; p < FrameClock::kParts; ++p) {
            for (std::size_t i = 0; i < frames_.size(); ++i) v[i] = frames_[i].split.ms[p];
            median.ms[p] = Median(v);
        }
        for (std::size_t i = 0; i < frames_.size(); ++i) v[i] = frames_[i].split.box2dMs;
        median.box2dMs = Median(v);
        return median;
    }

    static std::string Describe(const FrameClock::Split& split, double ms) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%6.2f ms:", ms);
        std::string out = buf;
        for (int p = 0; p < FrameClock::kParts; ++p) {
            std::snprintf(buf, sizeof buf, " %s %.2f", FrameClock::kPartNames[p], split.ms[p]);
            out += buf;
            if (p == FrameClock::kFixed) {
                std::snprintf(buf, sizeof buf, " (box2d %.2f)", split.box2dMs);
                out += buf;
            }
        }
        return out;
    }

    static long long CopiesMade() {
        const PoolingManager* pools = PoolingManager::Instance.Get();
        return pools ? pools->CopiesMadeOfAll() : 0;
    }

    static constexpr std::size_t kWorstListed = 5;
    int warm_;
    int measured_;
    std::vector<Frame> frames_;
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
