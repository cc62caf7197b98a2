// The first stage played headless from start to end by the automatic player, at full length (two
// waves of 300 s and their bosses). Prints the simulated time, the frames, the mean frame cost and
// how many times faster than real time the run went, and the world's state digest at the end (the
// headless app's state_hash), so a change can show it left the run's outcome alone.
//
// BM_StageRunFirstStage_LegacyFramePaths plays the same run with the older non-physics frame paths
// (engine::legacyFramePaths), so one process prints the cost before and after; its outcome and
// digest must match. STAGE_RUN_FRAMES=N stops both runs after N frames (for instruction counts).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "PlaySetup.h"
#include "battle/autoplay/AutoPlayer.h"
#include "core/state/SavePrefs.h"
#include "engine/runtime/LegacyPaths.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/StateHash.h"

namespace {

// A run that has not ended after an hour of play is stopped there.
constexpr int kCapFrames = 60 * 60 * 60;

int CapFrames() {
    const char* cap = std::getenv("STAGE_RUN_FRAMES");
    const int n = cap ? std::atoi(cap) : 0;
    return n > 0 ? n : kCapFrames;
}

void RunFirstStage(benchmark::State& state, bool legacy) {
    engine::legacyFramePaths = legacy;
    const int cap = CapFrames();
    auto prefs = platform::Preferences::InMemory();
    benchplay::SetUpFirstStage(*prefs);

    for (auto _ : state) {
        engine::Runtime rt({.headless = true, .seed = 1, .frameStep = 1.0 / 60.0, .screen = {1080, 1920}});
        rt.input().AddSource(std::make_unique<AutoPlayer>());
        rt.LoadSceneNow("GamePlay");
        AutoPlayer::StageReport report;
        const auto begin = std::chrono::steady_clock::now();
        int frames = 0;
        while (frames < cap) {
            rt.Step(1);
            ++frames;
            if (AutoPlayer::Track(report)) break;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        const double simulated = frames / 60.0;
        state.counters["simulated_s"] = simulated;
        state.counters["stage_clock_s"] = report.stageSeconds;
        state.counters["frames"] = frames;
        state.counters["kills"] = report.kills;
        state.counters["victory"] = report.outcome == "victory" ? 1 : 0;
        state.counters["mean_frame_ms"] = frames > 0 ? wall * 1000.0 / frames : 0.0;
        state.counters["speedup_x"] = wall > 0 ? simulated / wall : 0.0;
        // Box2D's own step alone, per frame and as a share of the frame a 300x run may take
        // (1/60 s / 300), which is what is left for everything else once it is paid.
        const double box2dMs = rt.Module<engine::PhysicsWorld>().box2dStepTotalMs();
        const double box2dFrameMs = frames > 0 ? box2dMs / frames : 0.0;
        state.counters["box2d_frame_ms"] = box2dFrameMs;
        state.counters["box2d_of_300x_pct"] = 100.0 * box2dFrameMs / (1000.0 / 60.0 / 300.0);
        state.counters["box2d_of_run_pct"] = wall > 0 ? 100.0 * box2dMs / (wall * 1000.0) : 0.0;
        // A 64-bit digest does not fit a counter's double, so it rides in the label.
        char hash[40];
        std::snprintf(hash, sizeof hash, " state_hash=%016llx", static_cast<unsigned long long>(engine::StateHash::OfWorld()));
        state.SetLabel(report.outcome + hash);
    }
    SavePrefs::SetStore(nullptr);
    engine::legacyFramePaths = false;
}

void BM_StageRunFirstStage(benchmark::State& state) { RunFirstStage(state, false); }
void BM_StageRunFirstStage_LegacyFramePaths(benchmark::State& state) { RunFirstStage(state, true); }
BENCHMARK(BM_StageRunFirstStage)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_StageRunFirstStage_LegacyFramePaths)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
