#pragma once
// Start-up hooks, registered explicitly by the app (never by static initialisers). Each stage runs
// once per process, in registration order: BeforeFirstScene before the first builder runs,
// AfterFirstScene after the first scene's Awake, OnEnable and sceneLoaded handlers, before its
// Start.
#include <functional>

namespace engine {

enum class StartupStage { BeforeFirstScene, AfterFirstScene };

class Startup {
public:
    static void Add(StartupStage stage, std::function<void()> fn);
    // Runs the stage's hooks if it has not run yet in this process.
    static void Run(StartupStage stage);
    static bool HasRun(StartupStage stage);
    // Forgets hooks and run flags (tests that build several runtimes in one process).
    static void Reset();
};

}  // namespace engine
