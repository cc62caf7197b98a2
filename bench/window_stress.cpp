// The stress crowd drawn in a real window: the play scene with 250 and 1,000 each of enemies,
// hero projectiles and gems around the hero (as bench_stress), every frame drawn through the SDL
// renderer and presented, without vsync. Prints the median and worst whole frame (simulation,
// drawing and present), then, with the crowd held still, what a drawn frame alone costs and how
// many renderers the main camera drew. Needs a display: run it under Xvfb
// (`xvfb-run -s "-screen 0 1080x1920x24" bench_window_stress`); without one it reports the skip.
#include <benchmark/benchmark.h>

#include "PlaySetup.h"
#include "StressCrowd.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "battle/hero/Hero_TakeDamage.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/time/TimeGame.h"
#include "engine/backend/SdlVideo.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"

namespace {

constexpr int kWarmFrames = 120;
constexpr int kMeasuredFrames = 300;
constexpr int kStillFrames = 120;
const engine::Color kBackground{0.08f, 0.09f, 0.12f, 1.0f};

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Worst(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }

void BM_StressInTheWindow(benchmark::State& state) {
    auto prefs = platform::Preferences::InMemory();
    benchplay::SetUpFirstStage(*prefs);
    const int each = static_cast<int>(state.range(0));
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };

    for (auto _ : state) {
        auto video = engine::SdlVideo::Open({.title = "bench", .width = 540, .height = 960, .vsync = false});
        if (!video) {
            state.SkipWithError("no window: run under Xvfb");
            break;
        }
        const engine::Vector2Int size = video->size();
        engine::Runtime rt({.headless = true, .seed = 1, .frameStep = 1.0 / 60.0, .screen = size});
        rt.SetVideo(std::move(video));
        auto frame = [&rt] {
            rt.video().BeginFrame(kBackground);
            rt.Step(1);
            rt.video().EndFrame();
        };
        rt.LoadSceneNow("GamePlay");
        frame();
        frame();
        engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
        if (!hero) {
            state.SkipWithError("the play scene has no hero");
            break;
        }
        if (auto* intake = hero->GetComponent<Hero_TakeDamage>()) intake->isUnDead = true;
        if (auto* spawner = GamePlay_SpawnEnemies::Instance.Get()) spawner->StopAllCoroutines();

        std::vector<stresscrowd::Load> loads = stresscrowd::Loads();
        int counter = 0;
        std::vector<double> costs;
        for (int i = 0; i < kWarmFrames + kMeasuredFrames; ++i) {
            stresscrowd::TopUpAll(loads, hero->transform().position(), counter, each);
            TimeGame::SetTimeScalePauseGame(1.0f);
            const auto begin = Clock::now();
            frame();
            if (i >= kWarmFrames) costs.push_back(ms(begin, Clock::now()));
        }

        // The crowd held still: the same scene drawn and presented again, nothing simulated.
        engine::RenderSystem& render = engine::RenderSystem::Get();
        engine::DrawTarget* target = rt.video().drawTarget();
        std::vector<double> drawn;
        for (int i = 0; i < kStillFrames && target; ++i) {
            const auto begin = Clock::now();
            rt.video().BeginFrame(kBackground);
            render.DrawFrame(*target);
            rt.video().EndFrame();
            drawn.push_back(ms(begin, Clock::now()));
        }
        engine::Camera* main = engine::Camera::main();
        state.counters["median_frame_ms"] = Median(costs);
        state.counters["worst_frame_ms"] = Worst(costs);
        state.counters["fps_at_median"] = Median(costs) > 0.0 ? 1000.0 / Median(costs) : 0.0;
        state.counters["drawn_frame_ms"] = Median(drawn);
        state.counters["main_camera_drew"] = main ? static_cast<double>(render.DrawnBy(*main).size()) : 0.0;
    }
    SavePrefs::SetStore(nullptr);
}
BENCHMARK(BM_StressInTheWindow)->ArgName("each")->Arg(250)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
