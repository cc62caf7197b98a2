#include "GamePlatform.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "platform/app/DataFolder.h"
#include "platform/app/PlatformSettings.h"

#include <filesystem>

namespace {

// A headless run is a test or a benchmark: its database answers land exactly one frame after
// their request, so the same seed gives the same run. The environment or the command line may
// still say otherwise.
void ApplyHeadlessDefaults(platform::PlatformSettings& settings) {
    const auto origin = settings.Origin("db.deterministic");
    if (origin != platform::SettingOrigin::Environment && origin != platform::SettingOrigin::CommandLine) {
        settings.Override("db.deterministic", "true");
    }
}

}  // namespace

std::unique_ptr<GamePlatform> GamePlatform::Start(const GamePlatformOptions& options, int& exitCode) {
    const std::filesystem::path content = GAME_CONTENT_DIR;
    platform::SettingsSources sources;
    sources.contentFile = content / "settings" / "platform.json";
    if (options.dataDir) sources.dataDir = *options.dataDir;
    sources.commandLine = options.settings;

    platform::ServicesOptions services;
    services.settings = platform::PlatformSettings::Load(sources);
    services.headless = options.headless;
    services.contentFolder = content;

    std::unique_ptr<GamePlatform> run(new GamePlatform());
    if (options.headless) {
        ApplyHeadlessDefaults(services.settings);
        run->fakeClock_ = std::make_unique<engine::FakeWallClock>();
        services.wallClock = run->fakeClock_.get();
        engine::WallClock::SetCurrent(run->fakeClock_.get());
    }

    platform::StartError error;
    run->services_ = platform::Services::Start(std::move(services), &error);
    if (!run->services_) {
        engine::LogError("the game cannot start: {}", error.text);
        exitCode = error.folderInUse ? platform::kExitDataFolderInUse : 1;
        if (run->fakeClock_) engine::WallClock::SetCurrent(nullptr);
        return nullptr;
    }
    exitCode = 0;
    return run;
}

GamePlatform::~GamePlatform() {
    Exit();
    services_.reset();
    if (fakeClock_) engine::WallClock::SetCurrent(nullptr);
}

void GamePlatform::Attach(engine::Runtime& rt) {
    // The listeners go away with the runtime, which is destroyed before Exit.
    rt.beginFrame.AddListener([this](double realDelta) {
        if (fakeClock_) fakeClock_->Advance(realDelta);
        services_->BeginFrame(realDelta);
    });
    rt.endFrame.AddListener([this] { services_->EndFrame(); });
    engine::SceneManager::sceneLoaded.AddListener([this](engine::Scene&) { services_->OnSceneChange(); });
}

void GamePlatform::Pause() { services_->OnPause(); }

void GamePlatform::Exit() {
    if (exited_ || !services_) return;
    exited_ = true;
    services_->OnExit();
}
