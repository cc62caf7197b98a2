#pragma once
// A headless run that plays: either the stage given on the command line, to its end board, or the
// first-start road a new player takes (the privacy board, the first stage with its tutorial, the
// end board's answer back to the menu). One progress line every 30 simulated seconds, one
// summary line at the end.
#include <csignal>

namespace engine {
class Runtime;
}

struct HeadlessPlay {
    // False: the stage the start-up leads to, followed until the end board's answer has left it.
    bool stageGiven = false;
    // Frames to run at most.
    int cap = 0;
    // Raised by a signal handler to end the run through its summary.
    const volatile std::sig_atomic_t* stopRequested = nullptr;
};

// Runs the loaded scene until the play is over or the cap is reached, printing the lines to
// stdout. The exit code: 1 when the stage was lost, else 0.
int PlayHeadless(const HeadlessPlay& play, engine::Runtime& rt);
