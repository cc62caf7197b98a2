#include "HeadlessPlay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "battle/autoplay/AutoPlayer.h"
#include "battle/stage/GamePlay_Controller.h"
#include "core/state/GameDatas.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StateHash.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kProgressEvery = 30 * kFramesPerSecond;

std::string SceneName() { return engine::SceneManager::GetActiveScene().name(); }

// The frame cost of the last stretch, so a slow moment shows where it happened.
struct Cost {
    double totalMs = 0.0;
    double worstMs = 0.0;
    double stretchMs = 0.0;
    int stretchFrames = 0;
};

void PrintProgress(int frames, const AutoPlayer::StageReport& report, bool inStage, Cost& cost) {
    const double meanMs = cost.stretchFrames > 0 ? cost.stretchMs / cost.stretchFrames : 0.0;
    if (inStage) {
        std::printf("progress sim_s=%d stage_s=%.1f wave=%d/%d kills=%d level=%d hp=%.0f/%.0f enemies=%d frame_ms=%.3f\n",
                    frames / kFramesPerSecond, report.stageSeconds, report.wave, report.maxWave, report.kills,
                    report.level, std::max(report.hp, 0.0f), report.maxHp, report.enemies, meanMs);
    } else {
        std::printf("progress sim_s=%d scene=%s frame_ms=%.3f\n", frames / kFramesPerSecond, SceneName().c_str(), meanMs);
    }
    std::fflush(stdout);
    cost.stretchMs = 0.0;
    cost.stretchFrames = 0;
}

}  // namespace

int PlayHeadless(const HeadlessPlay& play, engine::Runtime& rt) {
    AutoPlayer::StageReport report;
    Cost cost;
    int frames = 0;
    bool stageSeen = false;
    bool banked = false;
    int purseBefore = 0;
    while (frames < play.cap && !engine::Application::quitRequested() && !(play.stopRequested && *play.stopRequested)) {
        // The wall clock only measures the cost of a frame; the simulation never sees it.
        const auto begin = std::chrono::steady_clock::now();
        rt.Step(1);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        cost.totalMs += ms;
        cost.stretchMs += ms;
        cost.worstMs = std::max(cost.worstMs, ms);
        ++cost.stretchFrames;
        ++frames;

        const GamePlay_Controller* controller = GamePlay_Controller::Instance.Get();
        if (controller) {
            if (!stageSeen) {
                stageSeen = true;
                purseBefore = GameDatas::Gold();
            }
            // The stage's last figures stay once it has ended; the end board only closes it.
            if (report.outcome == "playing") report = AutoPlayer::ReadStage();
            banked = banked || controller->endGame();
        }
        const bool ended = report.outcome != "playing";
        if (frames % kProgressEvery == 0) PrintProgress(frames, report, controller && !ended, cost);

        const std::string scene = SceneName();
        if (ended && (play.stageGiven || scene != "GamePlay")) break;
        if (stageSeen && !controller && !ended && scene != "GamePlay") {
            // Left without an end, from the pause board.
            report.outcome = "menu";
            break;
        }
        if (!play.stageGiven && !stageSeen && (scene == "GameStart" || scene == "GameMenu")) {
            // A player who has been through the first stage starts at the menu, which the
            // automatic player does not play.
            std::fprintf(stderr, "this player has passed the first stage: the start-up leads to the menu; "
                                 "give --stage N (or a fresh --data-dir) to play\n");
            report.outcome = "menu";
            break;
        }
    }
    // What the stage brought: once its end has banked, the purse's rise (the gold picked up and a
    // victory's reward); before that, the gold picked up so far.
    const int purse = GameDatas::Gold();
    const int earned = banked ? purse - purseBefore : report.gold;
    std::printf("headless outcome=%s stage_s=%.1f kills=%d level=%d gold=%d purse=%d frames=%d mean_frame_ms=%.3f "
                "worst_frame_ms=%.3f state_hash=%016llx\n",
                report.outcome.c_str(), report.stageSeconds, report.kills, report.level, earned, purse, frames,
                frames > 0 ? cost.totalMs / frames : 0.0, cost.worstMs,
                static_cast<unsigned long long>(engine::StateHash::OfWorld()));
    std::fflush(stdout);
    return report.outcome == "defeat" ? 1 : 0;
}
