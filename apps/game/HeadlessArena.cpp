/*
 * Takes an arena turn by pressing the game's own buttons from a step machine: each pass runs one
 * frame, then reads the active scene and the board's objects to choose the next press or step.
 * Steps only move forward, and a press that fails either ends the turn or is tried again on the
 * next frame. The first scene must be loaded and an AutoPlayer added to the input beforehand,
 * because this code only reads the stage and never steers it. Every way out of the loop reaches
 * the same summary line, and the outcome word sets the exit code.
 */
#include "HeadlessArena.h"

#include <cstdio>
#include <string>

#include "battle/autoplay/AutoPlayer.h"
#include "battle/boards/BoardSummaryArena.h"
#include "battle/stage/GamePlay_Controller.h"
#include "core/language/LanguageManager.h"
#include "core/state/GameDatas.h"
#include "core/state/GameSetup.h"
#include "engine/object/FindObjects.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StateHash.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiDriver.h"
#include "online/arena/ArenaRankUI.h"
#include "online/arena/BoardArena.h"
#include "online/arena/BoardRewardArena.h"

namespace {

constexpr const char* kBoard = "Canvas/Boards/BoardArena";
constexpr const char* kPlay = "Canvas/Boards/BoardArena/Panel/ButtonPlay";
constexpr const char* kReward = "Canvas/Boards/BoardArena/BoardRewardArena";
// Frames the menu gets to run its own checks (offers, the daily gift) before the player moves.
constexpr int kMenuSettle = 30;
// A progress line every 30 simulated seconds of the run.
constexpr int kProgressEvery = 30 * 60;

std::string SceneName() { return engine::SceneManager::GetActiveScene().name(); }

// False for a missing object as well as for one hidden by itself or by an inactive parent.
bool Shown(const char* path) {
    engine::GameObject* o = engine::ui::Find(path);
    return o && o->activeInHierarchy();
}

// Only reports the failure; whether to retry or give up is the caller's choice.
bool Press(const char* path) {
    const engine::ui::ClickOutcome outcome = engine::ui::Click(path);
    if (!outcome.clicked()) std::fprintf(stderr, "arena: cannot press %s: %s\n", path, outcome.message.c_str());
    return outcome.clicked();
}

}  // namespace

int PlayArenaHeadless(const HeadlessPlay& play, engine::Runtime& rt) {
    enum class Step { ToMenu, OpenBoard, BoardShowing, Playing, Over };
    Step step = Step::ToMenu;
    // Stays "cap" unless a step replaces it, so a quit or a stop request is reported the same way
    // as running out of frames.
    std::string outcome = "cap";
    AutoPlayer::StageReport report;
    int frames = 0, menuFrames = 0;
    // Zeros in the summary mean that no reward was read.
    int place = 0, rankOld = 0, rankNew = 0;
    bool rewardSeen = false;
    bool pressedContinue = false;
    while (step != Step::Over && frames < play.cap && !engine::Application::quitRequested() &&
           !(play.stopRequested && *play.stopRequested)) {
        rt.Step(1);
        ++frames;
        const std::string scene = SceneName();
        switch (step) {
            case Step::ToMenu:
                // Latched only by a press that worked: a failed one is repeated next frame, and a
                // successful one is not repeated while the scene is still changing.
                if (scene == "GameStart" && !pressedContinue) pressedContinue = Press("Canvas/ButtonContinue");
                if (scene == "GameMenu") step = Step::OpenBoard;
                if (scene == "GamePlay") {
                    std::fprintf(stderr, "arena: the start-up led to a stage; a player who has passed the first "
                                         "stage is needed\n");
                    outcome = "stage";
                    step = Step::Over;
                }
                break;
            case Step::OpenBoard:
                // Counting starts on the frame after the menu was first seen: 29 passes leave here
                // and the 30th presses.
                if (++menuFrames < kMenuSettle) break;
                // Both presses fall between the same two frames, and the second is tried only if
                // the first worked.
                if (!Press("Canvas/MenuBar/ButtonRanking") || !Press("Canvas/Tabs/TabRanking/ButtonArena")) {
                    outcome = "no_board";
                    step = Step::Over;
                    break;
                }
                step = Step::BoardShowing;
                break;
            case Step::BoardShowing: {
                auto* board = engine::ui::Find(kBoard) ? engine::ui::Find(kBoard)->GetComponent<BoardArena>() : nullptr;
                // Read once, on the first frame the panel shows, because the close press below
                // comes later and the figures must be kept for the summary.
                if (Shown(kReward) && !rewardSeen) {
                    rewardSeen = true;
                    auto* panel = engine::ui::Find(kReward)->GetComponent<BoardRewardArena>();
                    rankOld = panel->uiOld ? panel->uiOld->rank() : 0;
                    rankNew = panel->ui ? panel->ui->rank() : 0;
                    const std::string said = panel->describeText ? panel->describeText->text() : std::string();
                    // The place stands coloured in the panel's line.
                    const std::size_t open = said.find('>');
                    // atoi stops at the first character that is not a digit, so "a>12<b" gives 12.
                    // Without a '>' the place stays 0.
                    if (open != std::string::npos) place = std::atoi(said.c_str() + open + 1);
                }
                // Compared with the text looked up in the current language, so the test does not
                // depend on which language is set.
                const bool disconnected =
                    board && board->noticeText &&
                    board->noticeText->text() == language::LanguageManager::GetText("notice_arenaDisconnected");
                // Tested before the other endings, so a board that is hidden on any pass ends the
                // turn, even after a reward was seen.
                if (!Shown(kBoard)) {
                    outcome = "closed";
                    step = Step::Over;
                } else if (Shown(kPlay) || disconnected) {
                    // The showing has finished: its reward granted and its room listed.
                    if (rewardSeen) {
                        // The extra frame lets the game run once more after the press before the
                        // gold, gems and state hash are read. It is not counted in frames.
                        Press("Canvas/Boards/BoardArena/BoardRewardArena/Panel/ButtonClose");
                        rt.Step(1);
                        outcome = "reward";
                        step = Step::Over;
                    } else if (disconnected) {
                        outcome = "disconnected";
                        step = Step::Over;
                    } else if (Press(kPlay)) {
                        // Reached only when the press worked; otherwise the step stays here and
                        // Play is pressed again next frame, up to the cap.
                        step = Step::Playing;
                    }
                }
                break;
            }
            case Step::Playing:
                // Reading stops at the first report that is no longer "playing", which keeps the
                // stage's final figures for the summary.
                if (GamePlay_Controller::Instance.Get() && report.outcome == "playing") report = AutoPlayer::ReadStage();
                // Counts frames from the start of the whole turn, menu included, so the line at
                // frame 1800 says sim_s=30 while stage_s is lower.
                if (frames % kProgressEvery == 0) {
                    std::printf("progress sim_s=%d stage_s=%.1f wave=%d/%d kills=%d hp=%.0f/%.0f\n", frames / 60,
                                report.stageSeconds, report.wave, report.maxWave, report.kills, report.hp, report.maxHp);
                    std::fflush(stdout);
                }
                if (report.outcome != "playing") {
                    // The summary opens once the run's entry is posted; the automatic player may
                    // already have left it for the menu.
                    auto* summary = engine::FindObjectOfType<BoardSummaryArena>();
                    // Leaving the stage scene counts too, since the summary may have opened and
                    // closed before this check finds it.
                    if ((summary && summary->gameObject().activeInHierarchy()) || scene != "GamePlay") {
                        outcome = "posted";
                        step = Step::Over;
                    }
                }
                break;
            case Step::Over:
                break;
        }
    }
    std::printf("headless outcome=%s arena_stage=%d stage_s=%.1f kills=%d reward_rank=%d reward_new_rank=%d "
                "reward_place=%d gold=%d gem=%d frames=%d state_hash=%016llx\n",
                outcome.c_str(), GameSetup::stageSelected, report.stageSeconds, report.kills, rankOld, rankNew, place,
                GameDatas::Gold(), GameDatas::Gem(), frames,
                static_cast<unsigned long long>(engine::StateHash::OfWorld()));
    std::fflush(stdout);
    return outcome == "posted" || outcome == "reward" ? 0 : 1;
}
