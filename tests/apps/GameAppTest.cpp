// The game binary's start-up and exit: which data folder it takes, that a second game on the same
// folder is turned away, that a headless run ends with its summary line, what the command line
// refuses, and the first-start road the automatic player plays with no display. Every run gets a
// made-up home and data folder under the test's own temporary folder, so no player's data is read
// or written.
#include "apps/support/GameProcess.h"

#include "platform/app/AppInfo.h"
#include "platform/app/DataFolder.h"
#include "platform/app/PlatformSettings.h"
#include "platform/common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using apptest::AppId;
using apptest::Outcome;
using apptest::RunGame;
using apptest::Summary;
using platform::testing::ReadAll;
using platform::testing::ScratchFolder;

// Each test starts the game as a child process through RunGame, waits for it to end, then judges
// it by exit code, by captured stdout and by the stderr text in the ".err" file beside it. The
// child gets just the variables a test lists plus the sanitizers' options, so every case names its
// own HOME. Summary picks the closing line out of the output, and the check here also wants a
// state hash in it. Tests share no folders, but the cases inside one test do share a scratch
// folder and its output file, which is emptied at every start.
bool HasSummary(const std::string& out) { return Summary(out).find("state_hash=") != std::string::npos; }

// Counts matches that open a line; one in the middle of a line is passed over. With "a\nab" and
// "a" the matches at 0 and 2 both count, giving 2. `start` must not be empty, as the search would
// then never move forward.
int CountLines(const std::string& out, const std::string& start) {
    int n = 0;
    for (std::size_t at = 0; (at = out.find(start, at)) != std::string::npos; at += start.size()) {
        if (at == 0 || out[at - 1] == '\n') ++n;
    }
    return n;
}

// The cases run from the strongest source to the weakest, and the first three also set a weaker
// one, so passing shows which of them wins. A folder named outright is used as it is, while a data
// home gets a subfolder named after the application id.
TEST(GameApp, AHeadlessRunUsesTheDataFolderItIsGiven) {
    ScratchFolder dir;
    const fs::path home = dir / "home";
    const std::string appId = AppId();
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> env;
        fs::path expected;
    };
    const Case cases[] = {
        {"--data-dir wins over the environment", {"--data-dir", (dir / "given").string()},
         {"HOME=" + home.string(), "GAME_DATA_DIR=" + (dir / "env").string()}, dir / "given"},
        {"GAME_DATA_DIR", {}, {"HOME=" + home.string(), "GAME_DATA_DIR=" + (dir / "env").string()}, dir / "env"},
        {"the XDG data home", {}, {"HOME=" + home.string(), "XDG_DATA_HOME=" + (dir / "xdg").string()},
         dir / "xdg" / appId},
        {"the home folder's data home", {}, {"HOME=" + home.string()}, home / ".local" / "share" / appId},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"--headless", "--autoplay", "--frames", "30"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The output file is truncated at each start, so a case never reads the summary of the one
        // before it.
        const Outcome run = RunGame(args, c.env, dir / "out.txt");
        EXPECT_EQ(run.exitCode, 0) << ReadAll(dir / "out.txt.err");
        EXPECT_TRUE(HasSummary(run.out)) << run.out;
        EXPECT_TRUE(fs::exists(c.expected / "prefs.sqlite3"));
        EXPECT_TRUE(fs::exists(c.expected / "instance.lock"));
        // True when the expected folder does not lie under the home. All cases share one home and
        // the last one creates it, so that case has to stay last: placed earlier, it would make
        // this check fail for those after it.
        if (c.expected.string().rfind(home.string(), 0) != 0) {
            EXPECT_FALSE(fs::exists(home)) << "the home is left alone";
        }
    }
}

// The test process itself takes the lock, so the game meets a folder that is already held. `held`
// stays in scope until the run is over.
TEST(GameApp, ASecondGameOnTheSameFolderStopsWithExitCodeThree) {
    ScratchFolder dir;
    auto folder = platform::DataFolder::Open(dir / "data");
    ASSERT_TRUE(folder);
    auto held = platform::InstanceLock::Acquire(*folder);
    ASSERT_TRUE(held);
    // The short frame count lets a game that ignored the lock finish by itself and fail on its
    // exit code, instead of running until the cap.
    const Outcome run = RunGame({"--headless", "--frames", "30", "--data-dir", folder->Path().string()},
                                {"HOME=" + (dir / "home").string()}, dir / "out.txt");
    EXPECT_EQ(run.exitCode, platform::kExitDataFolderInUse);
    EXPECT_FALSE(HasSummary(run.out));
    EXPECT_NE(ReadAll(dir / "out.txt.err").find("data folder in use"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder->Path() / "prefs.sqlite3")) << "nothing is opened in a folder in use";
}

// Exit code 0 is the proof here: a process that died from the signal itself would come back from
// WaitGame as -1, and no summary would have been printed.
TEST(GameApp, TerminationEndsTheRunThroughItsExitPath) {
    ScratchFolder dir;
    const fs::path data = dir / "data";
    // A run far longer than the test: only the signal ends it.
    const Outcome run = RunGame({"--headless", "--frames", "100000000", "--data-dir", data.string()},
                                {"HOME=" + (dir / "home").string()}, dir / "out.txt", [&](pid_t pid) {
                                    // The lock appears once start-up is under way, and the signal
                                    // is handled from before that point on.
                                    const auto cap = std::chrono::steady_clock::now() + std::chrono::minutes(1);
                                    // Polls every 5 ms for at most a minute. If the lock never
                                    // appears the signal is sent anyway, so a stuck start-up
                                    // cannot hold the test in this loop.
                                    while (!fs::exists(data / "instance.lock") && std::chrono::steady_clock::now() < cap)
                                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                    kill(pid, SIGTERM);
                                });
    EXPECT_EQ(run.exitCode, 0) << ReadAll(dir / "out.txt.err");
    EXPECT_TRUE(HasSummary(run.out)) << run.out;
}

// Accepted cases must end with code 0 and a full summary, refused ones with code 2, no summary and
// a reason on stderr.
TEST(GameApp, AStageFromTheCommandLineIsPlayedOrRefused) {
    ScratchFolder dir;
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        bool summary;
        // What the refusal names.
        const char* says;
    };
    // `says` is empty for the played cases, where it is not looked at. Played cases must last 5
    // seconds, because the frame count checked below is fixed.
    const Case cases[] = {
        {"a stage played for five seconds", {"--stage", "1", "--level", "hard", "--fast-boss", "--seconds", "5"}, 0, true, ""},
        {"a stage the game does not have", {"--stage", "11"}, 2, false, "stages run from 1 to 10"},
        {"stage 0", {"--stage", "0"}, 2, false, "stages run from 1 to 10"},
        {"a difficulty the game does not have", {"--stage", "1", "--level", "easy"}, 2, false, "normal, hard, veryhard"},
        {"a mode other than normal", {"--stage", "1", "--mode", "arena"}, 2, false, "normal mode only"},
        {"negative frames", {"--stage", "1", "--frames", "-5"}, 2, false, "1 frame or more"},
        {"no frames", {"--frames", "0"}, 2, false, "1 frame or more"},
        {"no seconds", {"--stage", "1", "--seconds", "0"}, 2, false, "above 0 seconds"},
        {"negative seconds", {"--seconds", "-2.5"}, 2, false, "above 0 seconds"},
        {"a hero chosen by name", {"--stage", "1", "--hero", "Andor", "--seconds", "5"}, 0, true, ""},
        {"a hero chosen by id", {"--stage", "1", "--hero", "hero5", "--seconds", "5"}, 0, true, ""},
        {"a hero the game does not have", {"--stage", "1", "--hero", "Nobody"}, 2, false, "no hero 'Nobody'"},
        {"an arena turn on a given stage", {"--stage", "1", "--arena"}, 2, false, "--arena runs headless"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a data folder named after it, so nothing saved by one case reaches the
        // next. The spaces in the names do no harm, as the arguments go to the process without a
        // shell.
        std::vector<std::string> args{"--headless", "--autoplay", "--seed", "4", "--data-dir", (dir / c.name).string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome run = RunGame(args, {"HOME=" + (dir / "home").string()}, dir / "out.txt");
        const std::string err = ReadAll(dir / "out.txt.err");
        EXPECT_EQ(run.exitCode, c.exitCode) << err;
        // Stricter than HasSummary: the line has to begin with the outcome, which a run that only
        // drew the scene does not print.
        const bool summary = Summary(run.out).rfind("headless outcome=", 0) == 0;
        EXPECT_EQ(summary, c.summary) << run.out;
        if (c.summary) {
            // Five seconds at 60 frames a second make 300 frames.
            EXPECT_NE(run.out.find(" frames=300 "), std::string::npos) << run.out;
            // The leading space makes each name match as a whole field and not as the tail of a
            // longer one.
            for (const char* field : {" stage_s=", " kills=", " level=", " gold=", " purse=", " mean_frame_ms=", " worst_frame_ms="}) {
                EXPECT_NE(run.out.find(field), std::string::npos) << field;
            }
        } else {
            // Refusals are looked for on stderr, and the text must name the reason, so a refusal
            // for some other cause does not pass.
            EXPECT_NE(err.find(c.says), std::string::npos) << err;
        }
    }
}

// With no display the automatic player takes a fresh data folder down the road a new player
// takes: the privacy board, then stage 1, reporting every 30 simulated seconds.
TEST(GameApp, AHeadlessAutomaticPlayerTakesTheFirstStartRoadAndReportsOnTheWay) {
    ScratchFolder dir;
    const fs::path data = dir / "data";
    // 65 seconds lies past the second report at 60 and well short of a third at 90, so exactly two
    // progress lines are due.
    const Outcome run = RunGame({"--headless", "--autoplay", "--seed", "2", "--seconds", "65", "--data-dir", data.string()},
                                {"HOME=" + (dir / "home").string()}, dir / "out.txt");
    EXPECT_EQ(run.exitCode, 0) << ReadAll(dir / "out.txt.err");
    EXPECT_EQ(CountLines(run.out, "progress sim_s="), 2) << run.out;
    // The stage clock has to follow the simulated time directly, so this matches only a report
    // made while a stage is being played.
    EXPECT_EQ(CountLines(run.out, "progress sim_s=60 stage_s="), 1) << "stage 1 is under way: " << run.out;
    for (const char* field : {" wave=1/", " kills=", " level=", " hp=", " enemies=", " frame_ms="}) {
        EXPECT_NE(run.out.find(field), std::string::npos) << field;
    }
    // The time ran out with the stage still going, so the outcome is neither a win nor a loss.
    EXPECT_EQ(Summary(run.out).rfind("headless outcome=playing ", 0), 0u) << run.out;
    // 65 seconds times 60 frames is 3900: the time spent before the stage counts as well.
    EXPECT_NE(Summary(run.out).find(" frames=3900 "), std::string::npos) << run.out;
}

}  // namespace
