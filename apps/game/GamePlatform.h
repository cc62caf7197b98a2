#pragma once
// The platform side of one run of the game: the settings, the data folder and the services, wired
// to the runtime's frame, scene and exit points.
#include "engine/text/WallClock.h"
#include "platform/task/Services.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

struct GamePlatformOptions {
    bool headless = false;
    // --data-dir; else data.dir from GAME_DATA_DIR or the settings files; else the XDG data home.
    std::optional<std::string> dataDir;
    // Each --set key=value, in command-line order.
    std::vector<std::string> settings;
};

class GamePlatform {
public:
    // Loads the settings and starts the services. None when they can't start, with the process
    // exit code in `exitCode` (kExitDataFolderInUse when another game holds the data folder).
    static std::unique_ptr<GamePlatform> Start(const GamePlatformOptions& options, int& exitCode);
    ~GamePlatform();
    GamePlatform(const GamePlatform&) = delete;
    GamePlatform& operator=(const GamePlatform&) = delete;

    // Before the first scene loads: the services' pump runs at the start of every frame of `rt`,
    // their frame end at its end, and every scene load flushes.
    void Attach(engine::Runtime& rt);
    // Focus lost or going to the background.
    void Pause();
    // After the runtime is gone, so whatever the game wrote while tearing down is flushed too.
    void Exit();

    platform::Services& Services() { return *services_; }

private:
    GamePlatform() = default;

    // Headless runs read no device clock: time stamps move with the simulated frames.
    std::unique_ptr<engine::FakeWallClock> fakeClock_;
    std::unique_ptr<platform::Services> services_;
    bool exited_ = false;
};
