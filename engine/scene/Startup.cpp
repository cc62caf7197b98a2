/*
 * Keeps a hook list and a run flag for each stage, shared by the whole process until Reset.
 */
#include "engine/scene/Startup.h"

#include <vector>

namespace engine {
namespace {

struct StageHooks {
    std::vector<std::function<void()>> hooks;
    bool ran = false;
};

StageHooks& Stage(StartupStage s) {
    static StageHooks before, after;
    return s == StartupStage::BeforeFirstScene ? before : after;
}

}  // namespace

void Startup::Add(StartupStage stage, std::function<void()> fn) { Stage(stage).hooks.push_back(std::move(fn)); }

void Startup::Run(StartupStage stage) {
    StageHooks& s = Stage(stage);
    if (s.ran) return;
    // Set first, so a hook that calls Run for its own stage returns at once.
    s.ran = true;
    // Index loop: a hook may register more hooks for the same stage.
    for (std::size_t i = 0; i < s.hooks.size(); ++i) {
        // Copied because a hook that adds another may reallocate the vector while it runs.
        auto fn = s.hooks[i];
        fn();
    }
}

bool Startup::HasRun(StartupStage stage) { return Stage(stage).ran; }

void Startup::Reset() {
    for (auto s : {StartupStage::BeforeFirstScene, StartupStage::AfterFirstScene}) {
        Stage(s).hooks.clear();
        Stage(s).ran = false;
    }
}

}  // namespace engine
