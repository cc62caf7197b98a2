/*
 * Holds the set-up shared by the start-up tests and the helpers that launch the game, wait for a
 * scene and count door sounds. The services' per-frame calls hang on the runtime's frame events,
 * so stepping rt drives them too. Much of the state touched here is static and outlives a test,
 * which is why it is reset both on the way in and on the way out.
 */
#pragma once
// The game as it starts: platform services on a scratch folder, the game's facades bound to
// them, every content scene and the start-up hooks registered, frames pumped through the
// services. Scenes are the real content scenes.
#include "content/GameContent.h"
#include "core/events/EventDispatcher.h"
#include "core/language/LanguageManager.h"
#include "core/loading/LoadingManager.h"
#include "core/startup/GameServices.h"
#include "core/startup/StartupHooks.h"
#include "core/startup/VersionChecker.h"
#include "core/state/GameDatas.h"
#include "core/state/GameSetup.h"
#include "core/time/TimeGame.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Startup.h"
#include "platform/common/ScratchFolder.h"
#include "platform/task/Services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace startuptest {

class StartupFixture : public ::testing::Test {
protected:
    // services is built from dir.Path(), so dir has to stay declared before it. Destruction runs
    // in reverse: rt, whose listeners reach services through this, goes first, and the folder goes
    // last.
    explicit StartupFixture(std::vector<std::pair<std::string, std::string>> settings = {})
        : services(platform::Services::ForTests(dir.Path(), std::move(settings))) {
        engine::Resources::SetContentRoot(GAME_CONTENT_DIR);
        GameServices::Bind(*services);
        EventDispatcher::Clear();
        GameSetup::stageSelected = 1;
        GameSetup::gameLevel = GameLevel::normal;
        GameSetup::gameMode = GameMode::normal;
        language::LanguageManager::Reload();
        content::RegisterGameContent();
        engine::Startup::Reset();
        StartupHooks::Register();
        rt.beginFrame.AddListener([this](double realDelta) { services->BeginFrame(realDelta); });
        rt.endFrame.AddListener([this] { services->EndFrame(); });
    }
    ~StartupFixture() override {
        // A test may have set a callback that captures its locals, so it must not stay behind.
        VersionChecker::getVersion = nullptr;
        TimeGame::ResetFactors();
        engine::Startup::Reset();
        EventDispatcher::Clear();
        GameServices::Unbind();
    }

    void Launch() {
        rt.LoadSceneNow("Startup");
        rt.Step();
    }
    std::string Scene() const { return engine::SceneManager::GetActiveScene().name(); }
    // Gives false when the frames run out, so callers assert the result.
    bool StepUntilScene(const std::string& name, int frames = 600) {
        return rt.StepUntil([&] { return Scene() == name; }, frames);
    }
    // Counts from the last ClearPlays on, not from the last launch.
    int DoorSounds() const {
        const auto& plays = engine::AudioSystem::Get().plays();
        return static_cast<int>(std::count_if(plays.begin(), plays.end(),
                                              [](const engine::AudioPlayRecord& r) { return r.clip == "door_close"; }));
    }

    platform::testing::ScratchFolder dir;
    std::unique_ptr<platform::Services> services;
    engine::Runtime rt;
};

}  // namespace startuptest
