/*
 * Drives AudioManager through its static calls and reads the results from its source lists, the
 * play records of the audio system and the stored preferences. The fixture registers short sounds
 * and long looping music as packs, loads a small scene and creates the manager, then lets one
 * frame pass. Tests move time by stepping frames at 60 a second, so clip lengths, the repeat guard
 * and fades are all expressed as frame counts. Sounder and ButtonSounds are tested on the same
 * manager, since their effect is visible as plays of its keys.
 */
#include "core/audio/AudioManager.h"

#include "core/audio/AudioPackClip.h"
#include "core/audio/ButtonSounds.h"
#include "core/audio/Sounder.h"
#include "core/state/EncodingData.h"
#include "core/state/SavePrefs.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "platform/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Registers a clip and a pack that points to it, and returns the stored pack, so tests can compare
// pointers with what the manager hands out. The clip name gets a "test_" prefix while the pack
// keeps the plain key: "gold" gives the clip "test_gold".
const AudioPackClip* Pack(const std::string& name, float length, bool loop = false) {
    const engine::AudioClip& clip = engine::AudioClips::Register({.name = "test_" + name, .length = length, .file = {}});
    return &engine::Resources::Add(name, AudioPackClip{.name = name, .audioClip = &clip, .loop = loop});
}

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() : prefs(platform::Preferences::InMemory()) {
        SavePrefs::SetStore(prefs.get());
        EncodingData::SetApplicationId("org.example.touchgame");
        gold = Pack("gold", 0.3f);
        Pack("click_ui", 0.1f);
        musicA = Pack("test_music_a", 30.0f, true);
        musicB = Pack("test_music_b", 30.0f, true);
        // Two scenes are needed because some tests switch from one to the other to see what the
        // manager does on a scene load.
        engine::SceneRegistry::Register("AudioOne", [](engine::Scene&) { engine::GameObject::Create("Stage"); });
        engine::SceneRegistry::Register("AudioTwo", [](engine::Scene&) { engine::GameObject::Create("Stage"); });
        rt.LoadSceneNow("AudioOne");
        // The packs are added before the manager is created, so they are there when it collects
        // its keys. The frame that follows lets it start before a test uses it.
        AudioManager::CreateInstance();
        rt.Step();
    }
    ~AudioManagerTest() override { SavePrefs::SetStore(nullptr); }

    // Counts the plays recorded since the last ClearPlays. The key gets the same prefix that Pack
    // adds, so "test_music_a" is matched as "test_test_music_a".
    int Plays(const std::string& key) const {
        const auto& plays = engine::AudioSystem::Get().plays();
        return static_cast<int>(std::count_if(plays.begin(), plays.end(),
                                              [&](const engine::AudioPlayRecord& r) { return r.clip == "test_" + key; }));
    }
    // Dereferences the instance without a check, so call it only while a manager exists.
    AudioManager& manager() { return *AudioManager::Instance; }

    std::unique_ptr<platform::Preferences> prefs;
    engine::Runtime rt;
    const AudioPackClip* gold = nullptr;
    const AudioPackClip* musicA = nullptr;
    const AudioPackClip* musicB = nullptr;
};

TEST_F(AudioManagerTest, TheSameKeyWithinATenthOfARealSecondPlaysOnce) {
    struct Case {
        int framesApart;  // at 60 frames a second
        int plays;
    };
    // 3 frames is 0.05 s, 6 frames exactly 0.1 s, 9 frames 0.15 s.
    for (Case c : {Case{0, 1}, Case{3, 1}, Case{6, 2}, Case{9, 2}}) {
        SCOPED_TRACE(c.framesApart);
        // Half a second passes between cases, which puts the last play of one case outside the
        // guard of the next. Without it the first play below could be refused.
        rt.Step(30);
        engine::AudioSystem::Get().ClearPlays();
        EXPECT_NE(AudioManager::PlaySoundStatic("gold"), nullptr);
        rt.Step(c.framesApart);
        AudioManager::PlaySoundStatic("gold");
        EXPECT_EQ(Plays("gold"), c.plays);
    }
}

TEST_F(AudioManagerTest, TheGuardRunsOnRealTimeAndAnUnknownKeyPlaysNothing) {
    // Scaled time stands still here while frames still take real time. Nine frames are 0.15 s,
    // past the 0.1 s guard, so both plays count; a guard on scaled time would have refused the
    // second.
    engine::Time::SetTimeScale(0.0f);
    AudioManager::PlaySoundStatic("gold");
    rt.Step(9);
    AudioManager::PlaySoundStatic("gold");
    EXPECT_EQ(Plays("gold"), 2);
    EXPECT_EQ(AudioManager::PlaySoundStatic("no_such_key"), nullptr);
    EXPECT_EQ(AudioManager::PlaySoundStatic(""), nullptr);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(AudioManagerTest, SoundsReuseAFreeSourceAndAddOneOnlyWhenAllAreBusy) {
    // Passing the pack instead of its key is not held back by the repeat guard: both calls in the
    // same frame give a source, and a different one, because the first is still busy.
    engine::AudioSource* first = AudioManager::PlaySoundStatic(gold);
    engine::AudioSource* second = AudioManager::PlaySoundStatic(gold);
    EXPECT_NE(first, second);
    // The clip lasts 0.3 s, which is 18 frames, so 30 frames free both sources. The next play
    // takes the first one again and the list stays at two.
    rt.Step(30);  // both have ended
    EXPECT_EQ(AudioManager::PlaySoundStatic(gold), first);
    EXPECT_EQ(manager().listAudioSourceSound.size(), 2u);
    EXPECT_EQ(first->volume(), 1.0f);
}

TEST_F(AudioManagerTest, AskingForTheMusicThatPlaysDoesNotRestartIt) {
    AudioManager::PlayMusicStatic("test_music_a");
    // Ninety frames are 1.5 s, far from the end of the 30 s clip, so the position can only grow if
    // the music is left alone. A restart would set it back and add a second play record.
    rt.Step(90);
    engine::AudioSource* source = manager().oldAudioSourceMusic.Get();
    ASSERT_NE(source, nullptr);
    const float position = source->time();
    EXPECT_GT(position, 1.0f);
    AudioManager::PlayMusicStatic("test_music_a");
    rt.Step();
    EXPECT_EQ(manager().oldAudioSourceMusic.Get(), source);
    EXPECT_GT(source->time(), position);
    EXPECT_EQ(Plays("test_music_a"), 1);
}

TEST_F(AudioManagerTest, TheCrossFadeTakesAboutOneRealSecondAtTimeScaleZero) {
    AudioManager::PlayMusicStatic(musicA);
    // Seventy frames are about 1.17 s, enough for the first fade of about a second to finish
    // before the next one starts.
    rt.Step(70);
    engine::AudioSource* a = manager().oldAudioSourceMusic.Get();
    engine::Time::SetTimeScale(0.0f);
    AudioManager::PlayMusicStatic(musicB);
    // Despite its name, the field holds the newest music source as soon as PlayMusicStatic
    // returns. The outgoing source therefore had to be read before the call.
    engine::AudioSource* b = manager().oldAudioSourceMusic.Get();
    ASSERT_NE(a, b);
    EXPECT_EQ(b->volume(), 0.0f);
    int frames = 0;
    // The outgoing source stops when its fade is done, so counting frames until then measures the
    // fade. The limit of 600 frames, or ten seconds, keeps a fade that never ends from hanging the
    // test.
    while (a->isPlaying() && frames < 600) {
        rt.Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 2);
    EXPECT_FLOAT_EQ(b->volume(), AudioManager::VolumeMusic());
    EXPECT_TRUE(b->isPlaying());
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(AudioManagerTest, FadingOutTwiceDoesNothingTheSecondTime) {
    AudioManager::PlayMusicStatic(musicA);
    rt.Step(70);
    engine::AudioSource* a = manager().oldAudioSourceMusic.Get();
    // A null pack means silence: the music fades out while a second source with nothing to play
    // becomes the current one. The cast selects the pack overload.
    AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
    engine::AudioSource* silent = manager().oldAudioSourceMusic.Get();
    rt.Step(70);
    EXPECT_FALSE(a->isPlaying());
    AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
    EXPECT_EQ(manager().oldAudioSourceMusic.Get(), silent);
    // The second request found silence already current, so it neither changed the source nor added
    // a third to the list.
    EXPECT_EQ(manager().listAudioSourceMusic.size(), 2u);
}

TEST_F(AudioManagerTest, ANewFadeDuringAFadeLeavesOnlyTheNewMusicSounding) {
    AudioManager::PlayMusicStatic(musicA);
    rt.Step(70);
    AudioManager::PlayMusicStatic(musicB);
    // Twenty frames are a third of a second, so both sources are still fading when the third
    // request comes in. The 90 frames after it leave room for a whole new fade.
    rt.Step(20);
    AudioManager::PlayMusicStatic(musicA);
    rt.Step(90);
    int sounding = 0;
    for (const auto& ref : manager().listAudioSourceMusic) sounding += ref->isPlaying() ? 1 : 0;
    EXPECT_EQ(sounding, 1);
    EXPECT_EQ(manager().oldAudioSourceMusic->clip(), musicA->audioClip);
    EXPECT_FLOAT_EQ(manager().oldAudioSourceMusic->volume(), AudioManager::VolumeMusic());
}

TEST_F(AudioManagerTest, AnUnknownMusicKeyIsReportedAndChangesNothing) {
    AudioManager::PlayMusicStatic(musicA);
    engine::AudioSource* a = manager().oldAudioSourceMusic.Get();
    engine::LogCapture log;
    AudioManager::PlayMusicStatic("no_such_music");
    EXPECT_TRUE(log.Contains("Not exist key no_such_music"));
    EXPECT_EQ(manager().oldAudioSourceMusic.Get(), a);
}

TEST_F(AudioManagerTest, VolumesAreStoredAndReachTheSourcesAtOnceEvenDuringAFade) {
    EXPECT_FLOAT_EQ(AudioManager::VolumeSound(), 1.0f);
    EXPECT_FLOAT_EQ(AudioManager::VolumeMusic(), 0.3f);
    engine::AudioSource* sound = AudioManager::PlaySoundStatic(gold);
    AudioManager::PlayMusicStatic(musicA);
    // Ten frames are about 0.17 s: the 0.3 s sound is still playing and the music is still fading
    // in. Both volume changes thus meet active sources.
    rt.Step(10);
    AudioManager::SetVolumeSound(0.5f);
    AudioManager::SetVolumeMusic(0.8f);
    EXPECT_FLOAT_EQ(sound->volume(), 0.5f);
    // The setter writes the full volume straight to the source, even in mid-fade. The next frame
    // of the fade replaces it with a lower level, as checked at the end.
    EXPECT_FLOAT_EQ(manager().oldAudioSourceMusic->volume(), 0.8f);
    EXPECT_FLOAT_EQ(SavePrefs::GetFloat("VolumeSound"), 0.5f);
    EXPECT_FLOAT_EQ(SavePrefs::GetFloat("VolumeMusic"), 0.8f);
    rt.Step();
    EXPECT_LT(manager().oldAudioSourceMusic->volume(), 0.8f);  // the fade's level again
}

TEST_F(AudioManagerTest, ASceneLoadStopsIdleSourcesAndEndsLoops) {
    // A paused source is the special case here: it is not playing, yet it holds a position above
    // zero. The five frames before the pause give it that position.
    engine::AudioSource* paused = AudioManager::PlaySoundStatic(gold);
    AudioManager::PlayMusicStatic(musicA);
    rt.Step(5);
    paused->Pause();
    ASSERT_GT(paused->time(), 0.0f);
    engine::SceneManager::LoadScene("AudioTwo");
    rt.Step();
    EXPECT_EQ(paused->time(), 0.0f);
    EXPECT_FALSE(paused->isPlaying());
    engine::AudioSource* music = manager().oldAudioSourceMusic.Get();
    // Music that is playing goes on across the load but loses its loop flag, so it will end with
    // its clip unless it is started again.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(music->loop);
    EXPECT_EQ(AudioManager::PlaySoundStatic(gold), paused);  // free again
}

TEST_F(AudioManagerTest, ASecondManagerRemovesItselfAndTheFirstSurvivesSceneChanges) {
    AudioManager* first = AudioManager::Instance.Get();
    engine::GameObject::Create("AnotherAudio").AddComponent<AudioManager>();
    engine::SceneManager::LoadScene("AudioTwo");
    rt.Step();
    EXPECT_EQ(AudioManager::Instance.Get(), first);
    EXPECT_EQ(engine::GameObject::Find("AnotherAudio"), nullptr);
    EXPECT_NE(engine::GameObject::Find("AudioManager-System/SoundParent"), nullptr);
    EXPECT_NE(engine::GameObject::Find("AudioManager-System/MusicParent"), nullptr);
}

TEST_F(AudioManagerTest, NothingPlaysWithoutAnInstance) {
    engine::Destroy(manager().gameObject());
    // The destruction is given a frame to take effect before the static calls are tried without an
    // instance.
    rt.Step();
    EXPECT_EQ(AudioManager::PlaySoundStatic("gold"), nullptr);
    EXPECT_EQ(AudioManager::PlaySoundStatic(gold), nullptr);
    AudioManager::PlayMusicStatic(musicA);
    EXPECT_EQ(Plays("test_music_a"), 0);
    // Its keys went with it; the next instance knows what it registers itself.
    EXPECT_EQ(AudioManager::GetClip("gold"), nullptr);
    AudioManager::CreateInstance();
    rt.Step();
    EXPECT_EQ(AudioManager::GetClip("gold"), gold);
}

TEST_F(AudioManagerTest, ASounderPlaysAfterItsDelayWithItsChance) {
    // The two ends of the range make the chance predictable: 0 must not play and 100 must.
    for (int percentage : {0, 100}) {
        SCOPED_TRACE(percentage);
        rt.Step(10);
        engine::AudioSystem::Get().ClearPlays();
        // The object starts inactive, so the component has its settings before SetActive(true)
        // starts the delay.
        auto& obj = engine::GameObject::Create("Sounder", {.active = false});
        obj.AddComponent<Sounder>({.timeDelay = 0.5f, .soundName = "gold", .percentage = percentage});
        obj.SetActive(true);
        // Twenty frames are 0.33 s, still short of the 0.5 s delay.
        rt.Step(20);
        EXPECT_EQ(Plays("gold"), 0);
        // Shown again before it played: one pending play, not two.
        obj.SetActive(false);
        obj.SetActive(true);
        // Forty more frames are 0.67 s, past the delay even when counted from the second showing.
        // The further 40 would reveal a late second play.
        rt.Step(40);
        EXPECT_EQ(Plays("gold"), percentage == 100 ? 1 : 0);
        rt.Step(40);
        EXPECT_EQ(Plays("gold"), percentage == 100 ? 1 : 0);
        engine::Destroy(obj);
    }
}

TEST_F(AudioManagerTest, ButtonsClickAndTogglesSoundOnEveryChange) {
    auto& obj = engine::GameObject::Create("Controls");
    auto& button = obj.AddComponent<engine::Button>();
    auto& toggle = obj.AddComponent<engine::Toggle>();
    // Added after the button and the toggle, so both controls are already on the object when it
    // starts.
    obj.AddComponent<ButtonSounds>();
    button.Click();
    // All three sounds use the key "click_ui", so ten frames, or 0.17 s, are left between them to
    // get past the repeat guard. Without these steps fewer than three would be counted.
    rt.Step(10);
    toggle.SetIsOn(true);
    rt.Step(10);
    toggle.SetIsOn(false);
    EXPECT_EQ(Plays("click_ui"), 3);
}

}  // namespace
