#pragma once
// A play scene holding the stage boards as the game lays them out: the board host under a canvas,
// the pools their cells come from, the run state and the stage controller, an empty "GameMenu"
// to leave to; optionally the advertisement stack with a test provider whose videos are ready.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/autoplay/BoardAnswers.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/stage/GamePlay_Controller.h"
#include "content/language/LanguageSetup.h"
#include "content/play/PlayBoards.h"
#include "core/language/LanguageAssets.h"
#include "core/language/LanguageManager.h"
#include "core/device/DeviceServices.h"
#include "core/pools/PoolingManager.h"
#include "core/support/StateFixture.h"
#include "core/time/TimeGame.h"
#include "core/ui/Board_UIs.h"
#include "core/ui/GameLayout.h"
#include "core/ui/Popup_UIs.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "online/ads/AdsConfirmManager.h"
#include "online/ads/GoogleAds.h"
#include "online/ads/PopupAdsConfirm.h"
#include "online/ads/WatchAds.h"
#include "platform/common/ScratchFolder.h"
#include "platform/task/Services.h"

namespace stageboardstest {

using engine::GameObject;

class StageBoardsFixture : public statetest::StateFixture {
protected:
    StageBoardsFixture() {
        TimeGame::ResetFactors();
        GameSetup::stageSelected = 1;
        GameSetup::gameLevel = GameLevel::normal;
        engine::SceneRegistry::Clear();
        engine::SceneRegistry::Register("GameMenu", [](engine::Scene&) {});
        engine::SceneRegistry::Register("GamePlay", [this](engine::Scene&) { Build(); });
        // The boards' texts as the player reads them.
        content::RegisterLanguage();
        engine::Resources::Load<language::LanguageAssets>("LanguageAssets");
        language::LanguageManager::Reload();
    }
    ~StageBoardsFixture() override {
        if (services) {
            engine::AudioListener::SetPause(false);
            GoogleAds::Unbind();
            DeviceServices::Unbind();
        }
        engine::SceneRegistry::Clear();
        BoardAnswers::Clear();
        TimeGame::ResetFactors();
        GameSetup::stageSelected = 1;
        GameSetup::gameLevel = GameLevel::normal;
    }

    // Videos load at once and play for a second.
    void UseAds() {
        services = platform::Services::ForTests(dir.Path(), {{"ads.test.load_delay_s", "0"}, {"ads.test.show_s", "1"}});
        DeviceServices::Bind(*services);
        GoogleAds::Bind(services->Ads());
        rt.beginFrame.AddListener([this](double realDelta) { services->BeginFrame(realDelta); });
    }

    // Loads the play scene and runs its first frame.
    void Play() {
        rt.LoadSceneNow("GamePlay");
        if (services) {
            GoogleAds::CreateInstance();
            rt.StepUntil([] { return WatchAds::IsLoadedVideoRewarded() && WatchAds::IsLoadedVideoInterstitial(); }, 120);
        }
        rt.Step();
    }

    // What a test adds to the scene before it starts, and boards it adds to the host.
    std::function<void()> extra;
    std::function<void(GameObject& boards)> moreBoards;

    static GameObject& Rect(const char* name, GameObject& parent, bool active = true) {
        return GameObject::Create(name, {.parent = &parent.transform(), .active = active, .rect = true});
    }

    void Build() {
        GameObject& canvas = GameObject::Create("Canvas", {.rect = true});
        canvas.AddComponent<engine::Canvas>();
        canvasObj = &canvas;
        GameObject::Create("Pools").AddComponent<PoolingManager>();
        GameObject& boards = Rect("Boards", canvas);
        content::play::BuildStageBoards(boards);
        if (moreBoards) moreBoards(boards);
        boards.AddComponent<Board_UIs>();
        if (services) {
            GameObject& popups = Rect("Popups", canvas);
            GameObject& confirm = Rect("PopupAdsConfirm", popups, false);
            auto& countdown = confirm.AddComponent<PopupAdsConfirm>();
            countdown.countText = &Rect("Count", confirm).AddComponent<engine::Text>();
            popups.AddComponent<Popup_UIs>();
            canvas.AddComponent<AdsConfirmManager>().popup = &countdown;
            GameObject& layout = GameObject::Create("Layout");
            layout.AddComponent<GameLayout>().process =
                &GameObject::Create("Busy", {.parent = &layout.transform(), .active = false});
        }
        run = &GameObject::Create("GamePlay_Data").AddComponent<GamePlay_Data>();
        controller = &GameObject::Create("GamePlay_Controller").AddComponent<GamePlay_Controller>();
        if (extra) extra();
    }

    // Confirms the video offer when one is asked and lets the video play until `over`.
    void WatchVideo(const std::function<bool()>& over) {
        PopupAdsConfirm* popup = AdsConfirmManager::Instance ? AdsConfirmManager::Instance->popup.Get() : nullptr;
        if (popup && popup->gameObject().activeInHierarchy()) {
            for (int count : {3, 2, 1, 0}) popup->SetCount(count);
        }
        EXPECT_TRUE(rt.StepUntil(over, 600));
        rt.Step(2);
    }

    // Simulated real seconds, whatever the time scale.
    void Seconds(float s) { rt.Step(static_cast<int>(s * 60.0f + 0.5f)); }

    static std::string Shown(const std::string& path) { return engine::ui::TextOf("Canvas/Boards/" + path).visible; }
    static bool Click(const std::string& path) { return engine::ui::Click("Canvas/Boards/" + path).clicked(); }
    static bool Active(const std::string& path) {
        GameObject* o = engine::ui::Find("Canvas/Boards/" + path);
        return o && o->activeInHierarchy();
    }
    static bool Open(const char* board) { return Board_UIs::Instance->IsBoardOpening(board); }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }

    platform::testing::ScratchFolder dir;
    std::unique_ptr<platform::Services> services;
    engine::Runtime rt;
    GameObject* canvasObj = nullptr;
    GamePlay_Data* run = nullptr;
    GamePlay_Controller* controller = nullptr;
};

}  // namespace stageboardstest
