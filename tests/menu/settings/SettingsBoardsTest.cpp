// The settings board's graphics levels and volume sliders, and the language board, as a player
// reaches them from the home page.
#include "../support/MenuFixture.h"

#include "core/audio/AudioManager.h"
#include "core/audio/AudioPackClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "core/device/GraphicManager.h"
#include "core/loading/LoadingManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace menutest {
namespace {

// Both prefixes end in a slash, so a child's name is appended directly: kLanguages + "French" +
// "/Mark".
constexpr const char* kSettings = "Canvas/Boards/BoardSettings/Panel/";
constexpr const char* kLanguages = "Canvas/Boards/BoardLanguage/Panel/List/";

// The helpers look their widgets up by path on each call and keep no pointer, so they still work
// after a test has loaded the menu again. They dereference the result of Find unchecked, so the
// board they read must exist by then.
class SettingsBoardsTest : public MenuFixture {
protected:
    // Needs the menu open. The last check wants the settings board to be the only one open, so a
    // board that popped up with the menu fails it. A failed ASSERT leaves only this helper, and
    // the calling test runs on.
    void OpenSettings() {
        Tap("Canvas/MenuBar/ButtonHome");
        Tap("Canvas/Tabs/TabHome/ButtonSettings");
        ASSERT_EQ(engine::ui::OpenBoards("Canvas/Boards"), std::vector<std::string>{"BoardSettings"});
    }
    bool On(const char* toggle) {
        return engine::ui::Find(std::string(kSettings) + "Graphics/" + toggle)->GetComponent<engine::Toggle>()->isOn();
    }
    engine::Slider& SliderOf(const char* row) {
        return *engine::ui::Find(std::string(kSettings) + row + "/Slider")->GetComponent<engine::Slider>();
    }
    std::string Percent(const char* row) { return Text(std::string(kSettings) + row + "/Value"); }
    // The mark is told by its sprite's name: "menu_plus" for the language in use, "menu_plus_off"
    // for the others.
    std::string Mark(const std::string& language) {
        return engine::ui::Find(kLanguages + language + "/Mark")->GetComponent<engine::ui::Image>()->sprite()->name();
    }
};

TEST_F(SettingsBoardsTest, AFreshInstallShowsHighAndTheDefaultVolumesAndLowLastsUntilTheMenuIsBuiltAgain) {
    AudioManager::CreateInstance();
    GraphicManager::CreateInstance();
    OpenMenu();
    OpenSettings();
    EXPECT_FALSE(On("ToggleLow"));
    EXPECT_FALSE(On("ToggleMedium"));
    EXPECT_TRUE(On("ToggleHigh"));
    EXPECT_EQ(Percent("Music"), "30%");
    EXPECT_EQ(Percent("Sound"), "100%");
    EXPECT_EQ(engine::QualitySettings::level(), 2) << "showing the stored level applies nothing new";

    Tap(std::string(kSettings) + "Graphics/ToggleLow");
    EXPECT_TRUE(On("ToggleLow"));
    EXPECT_FALSE(On("ToggleHigh"));
    EXPECT_EQ(engine::QualitySettings::level(), 0);
    Tap(std::string(kSettings) + "Graphics/ToggleMedium");
    EXPECT_EQ(engine::QualitySettings::level(), 1);
    // Ending on Low leaves the engine at level 0, so the return to level 2 after the reload is a
    // visible change.
    Tap(std::string(kSettings) + "Graphics/ToggleLow");
    // The stored number and the engine's level are different scales: 3 is stored while High runs
    // at level 2. Three taps on the toggles have moved the level, yet the stored number stays 3.
    EXPECT_EQ(GameDatas::Graphic(), 3) << "the choice is not stored";

    // The load replaces the scene and its open board, so the settings have to be opened again
    // before the toggles are read.
    rt.LoadSceneNow("GameMenu");
    rt.Step(3);
    EXPECT_EQ(engine::QualitySettings::level(), 2) << "the stored level comes back with the scene";
    OpenSettings();
    EXPECT_TRUE(On("ToggleHigh"));
    EXPECT_FALSE(On("ToggleLow"));
}

TEST_F(SettingsBoardsTest, ASliderShowsItsWholePercentageAndSetsAndStoresItsVolume) {
    // The clip is registered first because the pack keeps a pointer to it. Both are in place
    // before the menu opens, so that there is a track to play and a music source to inspect at the
    // end.
    const engine::AudioClip& track = engine::AudioClips::Register({.name = "test_menu_track", .length = 60.0f, .file = {}});
    engine::Resources::Add("menu_soundTrack", AudioPackClip{.name = "menu_soundTrack", .audioClip = &track, .loop = true});
    AudioManager::CreateInstance();
    OpenMenu();
    OpenSettings();
    // The percentage is cut, not rounded: 0.999 is 99.9 percent and shows "99%". The volume and
    // the saved value keep the exact fraction.
    const struct {
        const char* row;
        float value;
        const char* shown;
    } cases[] = {
        {"Music", 0.5f, "50%"}, {"Music", 0.0f, "0%"}, {"Music", 0.999f, "99%"},
        {"Sound", 0.5f, "50%"}, {"Sound", 0.254f, "25%"}, {"Sound", 0.0f, "0%"},
    };
    for (const auto& c : cases) {
        SliderOf(c.row).SetValue(c.value);
        rt.Step(1);
        EXPECT_EQ(Percent(c.row), c.shown) << c.row << " " << c.value;
        const float volume = std::string(c.row) == "Music" ? AudioManager::VolumeMusic() : AudioManager::VolumeSound();
        EXPECT_FLOAT_EQ(volume, c.value) << c.row;
        const char* key = std::string(c.row) == "Music" ? "VolumeMusic" : "VolumeSound";
        // The fallback of -1 lies outside the slider's values, so a key that was never written
        // fails even in the rows that expect 0.
        EXPECT_FLOAT_EQ(SavePrefs::GetFloat(key, -1.0f), c.value) << key;
    }
    // At 0 the menu's music is silent, its fade-in included.
    SliderOf("Music").SetValue(0.0f);
    // The table left the music at 0.999, so the set to 0 is a real change. These 180 frames, three
    // seconds at 60 a second, give a fade time to raise the volume again if it ignored the
    // setting.
    rt.Step(180);
    // Without a source the loop below would pass having checked nothing.
    ASSERT_FALSE(AudioManager::Instance->listAudioSourceMusic.empty());
    for (const auto& source : AudioManager::Instance->listAudioSourceMusic) {
        ASSERT_TRUE(source);
        EXPECT_EQ(source->volume(), 0.0f);
    }
}

TEST_F(SettingsBoardsTest, ChoosingAnyLanguageStoresItMarksItAndReloadsTheMenuInNormalMode) {
    // The passes build on each other, as nothing resets the saved language between them. The third
    // chooses English while English is already in use, which must reload the menu just the same.
    for (const std::string chosen : {"French", "English", "English"}) {
        SCOPED_TRACE(chosen);
        OpenMenu();
        OpenSettings();
        Tap(std::string(kSettings) + "ButtonLanguage");
        // Each title is written in its own language whatever is in use: the second pass reads them
        // under French, the third under English.
        EXPECT_EQ(Text(kLanguages + std::string("English") + "/Title"), "English");
        EXPECT_EQ(Text(kLanguages + std::string("French") + "/Title"), "Français");
        // Read, not assumed, because the language in use differs from pass to pass.
        const std::string before = language::LanguageManager::language();
        for (const char* entry : {"English", "French"}) {
            EXPECT_EQ(Mark(entry), entry == before ? "menu_plus" : "menu_plus_off") << entry;
        }
        // A mode other than normal is set so that the change back to normal can be seen.
        GameSetup::gameMode = GameMode::tryHero;
        // The scene is called GameMenu before and after, so its name can't prove a reload. This
        // object belongs to the old scene and disappears only when that scene is unloaded.
        engine::GameObject::Create("OldSceneMarker");
        Tap(kLanguages + chosen);
        // The language, its saved value, the marks and the mode are checked before the wait for
        // the reload, so they have to follow from the tap itself.
        EXPECT_EQ(language::LanguageManager::language(), chosen);
        EXPECT_EQ(SavePrefs::GetString("Language", ""), chosen);
        for (const char* entry : {"English", "French"}) {
            EXPECT_EQ(Mark(entry), entry == chosen ? "menu_plus" : "menu_plus_off") << entry;
        }
        EXPECT_EQ(GameSetup::gameMode, GameMode::normal);
        ASSERT_TRUE(rt.StepUntil([] { return engine::ui::Find("OldSceneMarker") == nullptr; }, 600))
            << "the menu loads again, the language chosen before included";
        EXPECT_EQ(ActiveScene(), "GameMenu");
        rt.Step(3);
    }
}

}  // namespace
}  // namespace menutest
