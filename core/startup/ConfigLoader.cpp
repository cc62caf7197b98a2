/*
 * Runs the first scene as a single coroutine: wait for the privacy flag, bring the remote
 * configuration up to date, then load the next scene. Nothing is fetched before the policy is
 * accepted. A missing configuration client only skips the middle part, so the scene choice is
 * still reached.
 */
#include "core/startup/ConfigLoader.h"

#include <chrono>

#include "core/loading/LoadingManager.h"
#include "core/startup/RemoteConfigClient.h"
#include "core/startup/RemoteConfigID.h"
#include "core/state/GameDatas.h"
#include "core/state/GameSetup.h"
#include "core/ui/Board_UIs.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "platform/config/RemoteConfig.h"

void ConfigLoader::Start() { StartCoroutine(IEStart()); }

engine::Routine ConfigLoader::IEStart() {
    if (!GameDatas::isPrivacyPolicy()) {
        if (Board_UIs* boards = Board_UIs::Instance.Get()) {
            boards->OpenBoard("BoardPolicy");
        } else {
            engine::LogError("ConfigLoader: no board host for \"BoardPolicy\"; waiting for the policy anyway");
        }
    }
    // Resumes once BoardPolicy has stored the acceptance; the condition already holds on a device
    // that accepted earlier.
    co_await engine::WaitUntil([] { return GameDatas::isPrivacyPolicy(); });
    co_await engine::WaitForEndOfFrame();

    if (platform::RemoteConfig* config = RemoteConfigClient::Get()) {
        // Each step waits for its task to end however it ends: a fetch that fails offline keeps
        // the defaults and the flow goes on.
        platform::Task<void> defaults = config->SetDefaults(RemoteConfigDefaults());
        co_await engine::WaitForTask(defaults);
        // Zero seconds asks for fresh values rather than ones cached by an earlier fetch. Defaults
        // come first, so every key has a value if this fails.
        platform::Task<void> fetch = config->Fetch(std::chrono::seconds{0});
        co_await engine::WaitForTask(fetch);
        // Activation follows the fetch because fetched values do not take effect until they are
        // activated.
        platform::Task<bool> activate = config->Activate();
        co_await engine::WaitForTask(activate);
        const auto values = config->All();
        engine::LogDebug("{}", values.size());
        for (const auto& [key, value] : values) engine::LogDebug("{}: {}", key, value);
    } else {
        engine::LogWarning("ConfigLoader: no remote configuration client; the defaults stand");
    }

    // Stage 1 goes to play and stage 2 or higher to the title scene. The play branch fills in
    // GameSetup before loading, as no menu has chosen a stage, level or mode.
    if (GameDatas::StageCurrent() > 1) {
        engine::SceneManager::LoadScene("GameStart");
    } else {
        GameSetup::stageSelected = 1;
        GameSetup::gameLevel = GameLevel::normal;
        GameSetup::gameMode = GameMode::normal;
        LoadingManager::LoadScene("GamePlay");
    }
}
