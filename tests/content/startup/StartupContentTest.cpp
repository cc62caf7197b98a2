/*
 * Checks that the registered game content answers the lookups made by startup and four scenes:
 * language keys, audio packs and label texts. The fixture sets up an in-memory preference store,
 * the content root and the languages, and the tests then query the resulting assets, the audio
 * manager or the loaded scenes. A missing item shows up as an absent map entry, a null pack, a
 * marker text in a label or a log line, so the scene test reads both objects and log.
 */
#include "content/GameContent.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioPackClip.h"
#include "core/language/LanguageAssets.h"
#include "core/language/LanguageManager.h"
#include "core/state/SavePrefs.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/object/FindObjects.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "platform/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class StartupContentTest : public ::testing::Test {
protected:
    // The body runs after both members are built, so the runtime already exists when content is
    // registered. The language reload comes last, when the store, the content root and the
    // registrations are in place.
    StartupContentTest() : prefs(platform::Preferences::InMemory()) {
        SavePrefs::SetStore(prefs.get());
        engine::Resources::SetContentRoot(GAME_CONTENT_DIR);
        content::RegisterGameContent();
        language::LanguageManager::Reload();
    }
    // SavePrefs holds a raw pointer into prefs, so it is cleared here, before the members are
    // destroyed.
    ~StartupContentTest() override { SavePrefs::SetStore(nullptr); }

    std::unique_ptr<platform::Preferences> prefs;
    engine::Runtime rt;
};

TEST_F(StartupContentTest, EveryKeyTheStartUpAndItsScenesLookUpIsInEveryLanguage) {
    auto* assets = engine::Resources::Load<language::LanguageAssets>("LanguageAssets");
    ASSERT_NE(assets, nullptr);
    const auto& dictionary = assets->dictionaryLanguage();
    // With an empty dictionary the loops below would pass without checking anything, so at least
    // two languages are required.
    ASSERT_GE(dictionary.size(), 2u);
    for (const auto& [name, texts] : dictionary) {
        for (const char* key :
             {"policy_title", "policy_describe", "policy_button_privacy", "policy_button_continue", "start_title",
              "start_continue", "notice_update_game", "notice_ads_notReady", "notice_noInternet", "notice_no_ads_loaded",
              "ads_confirm_describe", "button_ok", "button_cancel", "button_close", "process_wait", "play_stage",
              "play_starting", "button_menu", "menu_title", "button_play"}) {
            // EXPECT lets the loops go on, so one run lists all the missing keys of all languages.
            EXPECT_TRUE(texts.count(key)) << name << " lacks " << key;
        }
    }
}

TEST_F(StartupContentTest, EverySoundKeyHasItsClipAndTheMusicLoops) {
    AudioManager::CreateInstance();
    rt.Step();
    for (const char* key : {"click_ui", "click_fail", "door_close", "gold", "heal", "star", "star_super", "rank_up",
                            "rank_down", "upgrade_level_hero", "upgrade_skill_hero", "win", "lose", "key_board",
                            "spin_rotate", "spin_summary", "boss_warning", "warning_direction_enemy", "absorb",
                            "explosive", "explosive_3", "lightning_shoots", "laser_shoot", "electric_lightning_blast_01",
                            "saw_hit", "raphen_skill", "Sword Woosh 2", "WHOOSH_Miss_mono", "VeBeoXuatHien",
                            "VeBeoBienMat", "VeBeoAttack", "VeBeoAttack1", "BABY ROAR 4", "BABY BREATHING FIRE 4",
                            "miniboss7_chet", "boss1_attack1", "boss1_attack2", "boss1_attack_thunder", "boss3_attack3",
                            "boss6_attack3", "boss9_attack2", "boss9_attack3_lan"}) {
        const AudioPackClip* pack = AudioManager::GetClip(key);
        // The two null checks are ASSERTs because the lines below dereference both pointers. A
        // failure therefore ends the test, and later keys stay unchecked in that run.
        ASSERT_NE(pack, nullptr) << key;
        ASSERT_NE(pack->audioClip, nullptr) << key;
        EXPECT_FALSE(pack->loop) << key;
        EXPECT_GT(pack->audioClip->length, 0.0f) << key;
    }
    for (const char* key : {"menu_soundTrack", "game_soundTrack_1", "game_soundTrack_2", "game_soundTrack_boss"}) {
        const AudioPackClip* pack = AudioManager::GetClip(key);
        ASSERT_NE(pack, nullptr) << key;
        EXPECT_TRUE(pack->loop) << key;
    }
}

TEST_F(StartupContentTest, EveryTextOnEveryScreenIsARealText) {
    for (const char* scene : {"Startup", "GameStart", "GameMenu", "GamePlay"}) {
        SCOPED_TRACE(scene);
        // The capture starts before the load, so messages logged while the scene is being built
        // are included. Each scene gets its own capture.
        engine::LogCapture log;
        rt.LoadSceneNow(scene);
        rt.Step(2);
        int labels = 0;
        for (engine::Text* text : engine::FindObjectsOfType<engine::Text>(true)) {
            ++labels;
            // A label with an unresolved key is recognised by this marker in its text, and the
            // object's path tells which label it is.
            EXPECT_EQ(text->text().find("Have no key"), std::string::npos) << text->gameObject().Path();
        }
        // At least four labels must be found; otherwise a scene that built no texts would pass the
        // loop above.
        EXPECT_GT(labels, 3);
        for (const auto& record : log.records()) {
            EXPECT_EQ(record.text.find("Unknown sprite"), std::string::npos) << record.text;
            EXPECT_EQ(record.text.find("animator controller"), std::string::npos) << record.text;
        }
    }
}

}  // namespace
