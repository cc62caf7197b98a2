/*
 * Plays the start of the game through its scenes and checks where it leads: the policy answer, the
 * stage reached and the count of openings pick the next scene, while remote config and the version
 * check must not hold it up. A test writes the stored facts first, then launches or loads a scene,
 * steps frames until the expected scene is active and reads the results. An accepted policy with
 * stage 2 leads to GameStart without the door screen, the route the config tests take.
 */
#include "core/startup/StartupFixture.h"

#include "core/startup/RemoteConfigClient.h"
#include "core/ui/Board_UIs.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "platform/app/Permissions.h"
#include "platform/app/Reachability.h"
#include "platform/app/UrlOpener.h"
#include "platform/files/Files.h"

namespace startuptest {
namespace {

using StartupFlowTest = StartupFixture;

TEST_F(StartupFlowTest, AFreshDeviceWaitsAtThePrivacyBoardThenPlaysStageOneThroughTheLoadingScreen) {
    // Stage 4 and hard are planted so that the last checks can see the flow put them back to stage
    // 1 and normal.
    GameSetup::stageSelected = 4;
    GameSetup::gameLevel = GameLevel::hard;
    Launch();
    ASSERT_TRUE(Board_UIs::Instance->IsBoardOpening("BoardPolicy"));
    rt.Step(120);
    EXPECT_EQ(Scene(), "Startup") << "the policy must be accepted first";
    EXPECT_EQ(DoorSounds(), 0);

    auto click = engine::ui::Click("Canvas/Boards/BoardPolicy/Panel/ButtonContinue");
    ASSERT_TRUE(click.clicked()) << click.message;
    EXPECT_TRUE(GameDatas::isPrivacyPolicy());
    EXPECT_FALSE(Board_UIs::Instance->IsBoardOpening("BoardPolicy"));
    // Instance may still be null at this point, so it is tested before isLoading is asked.
    ASSERT_TRUE(rt.StepUntil([] { return LoadingManager::Instance && LoadingManager::Instance->isLoading(); }, 120));
    EXPECT_EQ(Scene(), "Startup") << "the doors close before the scene changes";
    ASSERT_TRUE(StepUntilScene("GamePlay"));
    EXPECT_EQ(DoorSounds(), 1);
    EXPECT_EQ(GameSetup::stageSelected, 1);
    EXPECT_EQ(GameSetup::gameLevel, GameLevel::normal);
    EXPECT_EQ(GameSetup::gameMode, GameMode::normal);
}

TEST_F(StartupFlowTest, WhereTheFirstSceneLeadsDependsOnTheStageReached) {
    struct Case {
        int stageCurrent;
        const char* scene;
        int doorSounds;
    };
    // Stage 1 leads straight into play behind closing doors; stages 2 and 7 lead to GameStart with
    // no door sound.
    for (Case c : {Case{1, "GamePlay", 1}, Case{2, "GameStart", 0}, Case{7, "GameStart", 0}}) {
        SCOPED_TRACE(c.stageCurrent);
        // Puts the hooks back as the fixture's constructor leaves them, so that each case launches
        // from the same point.
        engine::Startup::Reset();
        StartupHooks::Register();
        // Otherwise the door sound of the stage 1 case would still be counted in the next one,
        // which expects 0.
        engine::AudioSystem::Get().ClearPlays();
        GameDatas::SetIsPrivacyPolicy(true);
        GameDatas::SetStageCurrent(c.stageCurrent);
        Launch();
        EXPECT_FALSE(Board_UIs::Instance->IsBoardOpening("BoardPolicy"));
        ASSERT_TRUE(StepUntilScene(c.scene, 120));
        EXPECT_EQ(DoorSounds(), c.doorSounds);
    }
}

TEST_F(StartupFlowTest, ContinueGoesIntoPlayTheFirstTimeAndToTheMenuAfterwardsOnePressAtATime) {
    GameDatas::SetIsPrivacyPolicy(true);
    GameDatas::SetStageCurrent(3);
    // The number is the stored count before the press: 0 leads into play, 1 and 2 to the menu.
    const std::pair<int, const char*> visits[] = {{0, "GamePlay"}, {1, "GameMenu"}, {2, "GameMenu"}};
    for (auto [opened, scene] : visits) {
        SCOPED_TRACE(opened);
        engine::SceneManager::LoadScene("GameStart");
        ASSERT_TRUE(StepUntilScene("GameStart"));
        rt.Step();
        EXPECT_EQ(GameDatas::numberOpenGame(), opened);
        ASSERT_TRUE(engine::ui::Click("Canvas/ButtonContinue").clicked());
        // A second tap while the doors close changes nothing.
        engine::ui::Click("Canvas/ButtonContinue");
        // Had the second tap counted as well, this would read opened + 2. The check after the
        // scene change rules out a late count.
        EXPECT_EQ(GameDatas::numberOpenGame(), opened + 1);
        ASSERT_TRUE(StepUntilScene(scene));
        EXPECT_EQ(GameDatas::numberOpenGame(), opened + 1);
    }
}

TEST_F(StartupFlowTest, TheStartUpHooksMakeThePersistentServicesOnce) {
    GameDatas::SetIsPrivacyPolicy(true);
    Launch();
    rt.Step();
    EXPECT_NE(engine::GameObject::Find("AudioManager-System"), nullptr);
    EXPECT_NE(engine::GameObject::Find("GoogleAds-System"), nullptr);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_TRUE(services->Permission().Has("android.permission.POST_NOTIFICATIONS"));
    // Changing the scene is what tests persistence: objects that belonged to Startup would not be
    // found afterwards.
    ASSERT_TRUE(StepUntilScene("GamePlay"));
    EXPECT_NE(engine::GameObject::Find("AudioManager-System"), nullptr);
    EXPECT_NE(engine::GameObject::Find("GoogleAds-System"), nullptr);
}

class RemoteConfigFromFile : public StartupFixture {
protected:
    RemoteConfigFromFile() : StartupFixture({{"remote_config.source", "remote.json"}}) {}
};

class RemoteConfigFromAddress : public StartupFixture {
protected:
    // Names ending in .invalid are reserved and do not resolve, so no real host can answer.
    RemoteConfigFromAddress() : StartupFixture({{"remote_config.source", "https://config.example.invalid/game.json"}}) {}
};

// The two parameters are the values that the test's file overrides; offline they are false and 2.
// The other three are expected to be the same in both tests, which shows that a file naming two
// keys leaves these alone.
void ExpectDefaultsBut(bool heroTeam, std::int64_t diamonds) {
    EXPECT_EQ(RemoteConfigClient::GetBool(RemoteConfigID::enabled_hero_team), heroTeam);
    EXPECT_EQ(RemoteConfigClient::GetLong(RemoteConfigID::value_diamond_for_level), diamonds);
    EXPECT_TRUE(RemoteConfigClient::GetBool(RemoteConfigID::x2_value_gem_shop));
    EXPECT_FALSE(RemoteConfigClient::GetBool(RemoteConfigID::reduce_speed_movement_enemy));
    EXPECT_FALSE(RemoteConfigClient::GetBool(RemoteConfigID::reduceEnemyMap1));
}

TEST_F(RemoteConfigFromFile, FetchedValuesAreActiveWhenTheFirstSceneIsLeft) {
    // Has to be written before Launch, so that the file is there when the configuration is
    // fetched.
    services->GameFiles().Write(*platform::FileName::Make("remote.json"),
                                R"({"enabled_hero_team": true, "value_diamond_for_level": 5})");
    GameDatas::SetIsPrivacyPolicy(true);
    GameDatas::SetStageCurrent(2);
    Launch();
    ASSERT_TRUE(StepUntilScene("GameStart", 300));
    ExpectDefaultsBut(true, 5);
}

TEST_F(RemoteConfigFromAddress, OfflineTheDefaultsStandAndTheFlowGoesOn) {
    services->Net().Force(false);
    GameDatas::SetIsPrivacyPolicy(true);
    GameDatas::SetStageCurrent(2);
    Launch();
    ASSERT_TRUE(StepUntilScene("GameStart", 300));
    ExpectDefaultsBut(false, 2);
}

TEST_F(StartupFlowTest, TheUpdateCheckAsksOnlyWhenTheAppIsOlderThanTheRecord) {
    // The app is 0.1.0.
    struct Case {
        std::optional<Version> required;
        bool asks;
    };
    const Case cases[] = {{std::nullopt, false}, {Version::Parse("0.1.0"), false}, {Version::Parse("0.0.9"), false},
                          {Version::Parse("0.1"), false}, {Version::Parse("0.1.0.1"), true}, {Version::Parse("0.2"), true}};
    GameDatas::SetIsPrivacyPolicy(true);
    GameDatas::SetStageCurrent(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.required ? c.required->ToString() : "none");
        // Answers at once and holds c by reference. Each pass replaces it, and the fixture's
        // destructor clears the last one.
        VersionChecker::getVersion = [&c](VersionChecker::VersionCallback callback) { callback(c.required); };
        engine::SceneManager::LoadScene("GameStart");
        ASSERT_TRUE(StepUntilScene("GameStart"));
        rt.Step(2);
        auto text = engine::ui::TextOf("PopupCanvas/Popups/ConfirmPopup/Panel/Describe");
        const bool shown = engine::ui::Find("PopupCanvas/Popups/ConfirmPopup")->activeSelf();
        EXPECT_EQ(shown, c.asks);
        if (!c.asks) continue;
        EXPECT_NE(text.raw.find("<color=#FF0000FF>" + c.required->ToString() + "</color>"), std::string::npos) << text.raw;
        EXPECT_EQ(text.raw.find("Have no key"), std::string::npos);
        ASSERT_TRUE(engine::ui::Click("PopupCanvas/Popups/ConfirmPopup/Panel/ButtonOk").clicked());
        ASSERT_FALSE(services->Urls().Opened().empty());
        // The address just opened is the last in the list, which may also hold one from an earlier
        // case.
        EXPECT_NE(services->Urls().Opened().back().find("details?id="), std::string::npos);
    }
}

}  // namespace
}  // namespace startuptest
