/*
 * Checks the change of scenes behind a loading screen: a request closes the doors, the new scene
 * loads, and the doors open on it. The fixture launches the game as far as GameStart, after which
 * a test sends requests and steps frames until the expected scene is active. Timing is judged by
 * the number of frames that took, and repeated loads by a counter on the scene-loaded event.
 */
#include "core/startup/StartupFixture.h"

#include "core/audio/AudioManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace startuptest {
namespace {

class LoadingManagerTest : public StartupFixture {
protected:
    LoadingManagerTest() {
        // These values are set before Launch, so they are already in place while startup runs.
        GameDatas::SetIsPrivacyPolicy(true);
        GameDatas::SetStageCurrent(2);
        Launch();
        StepUntilScene("GameStart");
        rt.Step();
        // Startup has its own sounds and scene loads. Clearing the plays and adding the listener
        // only now leaves both counts to what the test itself causes.
        engine::AudioSystem::Get().ClearPlays();
        engine::SceneManager::sceneLoaded.AddListener([this](engine::Scene&) { ++loads; });
    }
    // Counts the frames until the scene is `name`, -1 when it never came.
    int FramesUntil(const std::string& name, int max = 600) {
        // The scene is checked after each step, so the smallest result is 1, even when the scene
        // was already active.
        for (int frame = 1; frame <= max; ++frame) {
            rt.Step();
            if (Scene() == name) return frame;
        }
        return -1;
    }
    int loads = 0;
};

TEST_F(LoadingManagerTest, ASecondRequestReplacesTheFirstAndTheSceneLoadsOnce) {
    LoadingManager::LoadScene("GamePlay");
    // Ten frames are too few for the doors to close, so the second request arrives in the middle
    // of the first.
    rt.Step(10);
    LoadingManager::LoadScene("GameMenu");
    EXPECT_GT(FramesUntil("GameMenu"), 0);
    // Gives a late load of GamePlay time to show itself before the count is checked.
    rt.Step(60);
    EXPECT_EQ(Scene(), "GameMenu");
    EXPECT_EQ(loads, 1) << "GamePlay never loads";
    EXPECT_EQ(DoorSounds(), 2) << "each request closes with its sound";
}

TEST_F(LoadingManagerTest, ClosingDoorsRunOnRealTimeWhateverPausesTheGame) {
    LoadingManager::LoadScene("GameMenu");
    // The request does not touch the clock by itself, so the zero below comes from the pause
    // alone.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // A board that pauses play while the doors close.
    TimeGame::SetTimeScalePauseGame(0.0f);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    const int frames = FramesUntil("GameMenu", 300);
    // The lower bound shows that the doors still take their time. If they ran on game time, a
    // scale of zero would hold them shut and the result would be -1.
    EXPECT_GT(frames, 20);
    EXPECT_LT(frames, 60);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the unload put the clock back";
}

TEST_F(LoadingManagerTest, ReloadingTheMenuReturnsToNormalModeAndReloadingPlayKeepsTheSetup) {
    struct Case {
        const char* scene;
        GameMode mode;
        GameMode after;
    };
    for (Case c : {Case{"GameMenu", GameMode::tryHero, GameMode::normal}, Case{"GameMenu", GameMode::arena, GameMode::normal},
                   Case{"GamePlay", GameMode::arena, GameMode::arena}}) {
        SCOPED_TRACE(c.scene);
        LoadingManager::LoadScene(c.scene);
        ASSERT_GT(FramesUntil(c.scene), 0);
        rt.Step(40);
        // Set by hand once the scene is up, so whatever differs after Reload was changed by the
        // reload.
        GameSetup::gameMode = c.mode;
        GameSetup::stageSelected = 6;
        GameSetup::gameLevel = GameLevel::veryhard;
        const int loadsBefore = loads;
        LoadingManager::Reload();
        // The scene has the same name before and after a reload, so waiting for the name would end
        // at once; the load count tells the two apart.
        rt.StepUntil([&] { return loads > loadsBefore; }, 300);
        EXPECT_EQ(Scene(), c.scene);
        EXPECT_EQ(GameSetup::gameMode, c.after);
        EXPECT_EQ(GameSetup::stageSelected, 6);
        EXPECT_EQ(GameSetup::gameLevel, GameLevel::veryhard);
    }
}

TEST_F(LoadingManagerTest, TheMusicFadesOutWithTheDoorsAndStaysSilentInASceneWithoutMusic) {
    LoadingManager::LoadScene("GameMenu");
    ASSERT_GT(FramesUntil("GameMenu"), 0);
    rt.Step(90);
    // The source that carries the menu music has to be playing first, or the silence at the end
    // would prove nothing.
    engine::AudioSource* menuMusic = AudioManager::Instance->oldAudioSourceMusic.Get();
    ASSERT_NE(menuMusic, nullptr);
    ASSERT_TRUE(menuMusic->isPlaying());
    LoadingManager::LoadScene("GameStart");
    ASSERT_GT(FramesUntil("GameStart"), 0);
    rt.Step(90);
    // Looks at all music sources, not just the one from the menu, since another could have taken
    // over during the change.
    for (const auto& source : AudioManager::Instance->listAudioSourceMusic) EXPECT_FALSE(source->isPlaying());
}

TEST_F(LoadingManagerTest, TheNewScreenOpensAndThenLetsTouchesThrough) {
    LoadingManager::LoadScene("GameMenu");
    ASSERT_GT(FramesUntil("GameMenu"), 0);
    engine::GameObject* screen = engine::GameObject::Find("LoadingCanvas/LoadingScreen");
    ASSERT_NE(screen, nullptr) << "the doors open on the new scene";
    // After 60 frames the doors are open and the screen object is gone, so nothing is left to
    // cover the scene and catch touches.
    rt.Step(60);
    EXPECT_EQ(engine::GameObject::Find("LoadingCanvas/LoadingScreen"), nullptr);
    EXPECT_FALSE(LoadingManager::Instance->isLoading());
}

TEST_F(LoadingManagerTest, WithoutALoadingScreenTheChangeStillHappens) {
    engine::SceneRegistry::Register("test_bare", [](engine::Scene&) { engine::GameObject::Create("Nothing"); });
    // Goes straight to the scene manager, past the loading manager, to reach a scene that holds no
    // loading screen.
    engine::SceneManager::LoadScene("test_bare");
    ASSERT_GT(FramesUntil("test_bare"), 0);
    engine::LogCapture log;
    LoadingManager::LoadScene("GameMenu");
    // With no doors to wait for, the change must come within five frames, and the log must say why
    // none were shown.
    EXPECT_GT(FramesUntil("GameMenu", 5), 0);
    EXPECT_TRUE(log.Contains("no loading screen"));
}

}  // namespace
}  // namespace startuptest
