// The stress crowd drawn in a real window: the play scene with 250 and 1,000 each of enemies,
// hero projectiles and gems around the hero (as bench_stress), every frame drawn through the SDL
// renderer and presented, without vsync. Prints the median and worst whole frame (simulation,
// drawing and present), then, with the crowd held still, what a drawn frame alone costs, how long
// its camera passes took before the present, how many renderers the main camera drew, how many
// submissions and vertices reached SDL a frame, and what clearing and presenting an empty frame
// costs. `cull:0` builds every shape, off the screen too, `batch:0` hands each shape to SDL on its
// own and `keep:0` builds every shape anew each frame (the older paths), so the figures before and
// after each sit side by side. The label names the SDL render driver in use. Needs a display: run
// it under Xvfb (`xvfb-run -s "-screen 0 1080x1920x24" bench_window_stress`); without one it
// reports the skip.
#include <benchmark/benchmark.h>

#include "PlayCrowd.h"
#include "PlaySetup.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "battle/projectiles/Bullet.h"
#include "core/time/TimeGame.h"
#include "engine/backend/SdlVideo.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlTarget.h"
#include "engine/render/SpritePainter.h"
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
    engine::Renderer::cullOutsideView = state.range(1) != 0;
    engine::SdlTarget::batching = state.range(2) != 0;
    engine::SpriteShapeCache::enabled = state.range(3) != 0;
    std::string label = !engine::Renderer::cullOutsideView     ? "every shape built, one submission each (older path)"
                        : !engine::SdlTarget::batching        ? "one submission a shape (older path)"
                        : !engine::SpriteShapeCache::enabled ? "shapes built every frame (older path)"
                                                              : "current";
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };

    for (auto _ : state) {
        auto video = engine::SdlVideo::Open({.title = "bench", .width = 540, .height = 960, .vsync = false});
        if (!video) {
            state.SkipWithError("no window: run under Xvfb");
            break;
        }
        label += " on " + video->rendererName();
        const engine::Vector2Int size = video->size();
        engine::Runtime rt({.headless = true, .seed = 1, .frameStep = 1.0 / 60.0, .screen = size});
        rt.SetVideo(std::move(video));
        auto frame = [&rt] {
            rt.video().BeginFrame(kBackground);
            rt.Step(1);
            rt.video().EndFrame();
        };
        engine::GameObject* hero = benchplay::OpenPlay(rt, state);
        if (!hero) break;

        // As bench_stress: enemies, fired hero projectiles and gems, 3 to 15 units around the hero.
        benchplay::Crowd enemies, shots, gems;
        const std::vector<engine::TemplateRef> enemy{engine::Templates::Get("Enemy1")};
        const std::vector<engine::TemplateRef> shot{engine::Templates::Get("Bullet")};
        const std::vector<engine::TemplateRef> gem{engine::Templates::Get("ItemDiamond1")};
        std::vector<double> costs;
        for (int i = 0; i < kWarmFrames + kMeasuredFrames; ++i) {
            const engine::Vector3 at = hero->transform().position();
            enemies.TopUp(enemy, at, each, 3.0f, 12.0f);
            const std::size_t fired = shots.live.size();
            shots.TopUp(shot, at, each, 3.0f, 12.0f);
            for (std::size_t k = fired; k < shots.live.size(); ++k) {
                if (auto* bullet = shots.live[k]->GetComponent<Bullet>()) {
                    bullet->Fire(benchplay::Around(at, shots.counter * 7, 3.0f, 12.0f));
                }
            }
            gems.TopUp(gem, at, each, 3.0f, 12.0f);
            TimeGame::SetTimeScalePauseGame(1.0f);
            const auto begin = Clock::now();
            frame();
            if (i >= kWarmFrames) costs.push_back(ms(begin, Clock::now()));
        }

        // The crowd held still: the same scene drawn and presented again, nothing simulated.
        engine::RenderSystem& render = engine::RenderSystem::Get();
        engine::DrawTarget* target = rt.video().drawTarget();
        std::vector<double> drawn, painted;
        engine::SdlTarget::counts = {};
        for (int i = 0; i < kStillFrames && target; ++i) {
            const auto begin = Clock::now();
            rt.video().BeginFrame(kBackground);
            render.DrawFrame(*target);
            const auto built = Clock::now();
            rt.video().EndFrame();
            drawn.push_back(ms(begin, Clock::now()));
            painted.push_back(ms(begin, built));
        }
        const engine::SdlTarget::Counts still = engine::SdlTarget::counts;
        // And the floor under any frame: clearing the window and presenting it, nothing drawn.
        std::vector<double> bare;
        for (int i = 0; i < kStillFrames; ++i) {
            const auto begin = Clock::now();
            rt.video().BeginFrame(kBackground);
            rt.video().EndFrame();
            bare.push_back(ms(begin, Clock::now()));
        }
        engine::Camera* main = engine::Camera::main();
        state.counters["median_frame_ms"] = Median(costs);
        state.counters["worst_frame_ms"] = Worst(costs);
        state.counters["fps_at_median"] = Median(costs) > 0.0 ? 1000.0 / Median(costs) : 0.0;
        state.counters["drawn_frame_ms"] = Median(drawn);
        // Of that, the camera passes: building the shapes and handing them to SDL, before the
        // present runs SDL's queue through the driver.
        state.counters["passes_ms"] = Median(painted);
        state.counters["present_only_ms"] = Median(bare);
        state.counters["main_camera_drew"] = main ? static_cast<double>(render.DrawnBy(*main).size()) : 0.0;
        state.counters["submissions_a_frame"] = static_cast<double>(still.submissions) / kStillFrames;
        state.counters["vertices_a_frame"] = static_cast<double>(still.vertices) / kStillFrames;
    }
    state.SetLabel(label);
    engine::Renderer::cullOutsideView = true;
    engine::SdlTarget::batching = true;
    engine::SpriteShapeCache::enabled = true;
    SavePrefs::SetStore(nullptr);
}
BENCHMARK(BM_StressInTheWindow)
    ->ArgNames({"each", "cull", "batch", "keep"})
    ->Args({1000, 0, 0, 0})
    ->Args({250, 1, 0, 0})
    ->Args({250, 1, 1, 1})
    ->Args({1000, 1, 0, 0})
    ->Args({1000, 1, 1, 0})
    ->Args({1000, 1, 1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
