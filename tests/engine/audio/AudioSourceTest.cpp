/*
 * Plays clips of known length and compares their timing with stepped frames of 1/60 s. The fixture
 * registers clips that have a length but no file, and its helper creates sources that stay silent
 * until Play. The tests then follow a source through its end, pauses, loops, one-shots and
 * deactivation. They read results from the source, from the system's list of plays, or from an
 * output that records the calls it receives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Says what the device would have been told.
class RecordingOutput final : public AudioOutput {
public:
    explicit RecordingOutput(std::vector<std::string>& log) : log_(log) {}
    void Start(uint32_t, const AudioClip& clip, float volume) override {
        // Volumes are written as whole percent, cut rather than rounded, which keeps the expected
        // text free of float digits.
        log_.push_back("start " + clip.name + " " + std::to_string(static_cast<int>(volume * 100)));
    }
    void Stop(uint32_t) override { log_.push_back("stop"); }
    void SetPaused(uint32_t, bool paused) override { log_.push_back(paused ? "pause" : "resume"); }
    void SetVolume(uint32_t, float volume) override {
        log_.push_back("volume " + std::to_string(static_cast<int>(volume * 100)));
    }

private:
    std::vector<std::string>& log_;
};

class PlayInFrame : public Behaviour {
public:
    int frame = 1;
    void Update() override {
        // Starts playback from inside a frame, so tests can check whether that frame's own time
        // counts.
        if (Time::frameCount() == frame) GetComponent<AudioSource>()->Play();
    }
};

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        Resources::SetContentRoot(GAME_CONTENT_DIR);
        AudioClips::Register({.name = "test_one_second", .length = 1.0f});
        AudioClips::Register({.name = "test_two_seconds", .length = 2.0f});
        AudioClips::Register({.name = "test_blip", .length = 0.1f});
    }
    AudioSource& Source(const char* clip, AudioSource::Def def = {}) {
        // The clip and the awake flag are set last and override whatever the caller's definition
        // holds.
        def.clip = clip;
        def.playOnAwake = false;
        return GameObject::Create("speaker").AddComponent<AudioSource>(def);
    }
    Runtime rt;
};

TEST_F(AudioSourceTest, OneSecondClipPlayedInFrameOneEndsAtFrameSixty) {
    AudioSource& src = Source("test_one_second");
    src.gameObject().AddComponent<PlayInFrame>();
    rt.Step(59);
    EXPECT_TRUE(src.isPlaying());
    // The frame that called Play counts in full: after 59 frames the clip is at 59/60 s, and frame
    // 60 completes it.
    EXPECT_NEAR(src.time(), 59.0f / 60.0f, 1e-4f);
    rt.Step();
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_FALSE(src.isPlaying());
    // A clip that runs out goes back to time 0, as after Stop.
    EXPECT_EQ(src.time(), 0.0f);
    ASSERT_EQ(AudioSystem::Get().plays().size(), 1u);
    EXPECT_EQ(AudioSystem::Get().plays()[0].clip, "test_one_second");
    EXPECT_EQ(AudioSystem::Get().plays()[0].frame, 1);
    EXPECT_EQ(AudioSystem::Get().plays()[0].source.Get(), &src);
}

TEST_F(AudioSourceTest, GlobalPauseHoldsEverySourceAndResumesWhereItStopped) {
    AudioSource& src = Source("test_two_seconds");
    src.Play();
    rt.Step(30);
    const float at = src.time();
    EXPECT_NEAR(at, 0.5f, 1e-4f);
    AudioListener::SetPause(true);
    AudioSource& late = Source("test_one_second");
    late.Play();  // starts paused
    rt.Step(30);
    // A global pause leaves isPlaying true, whereas a source's own Pause turns it false.
    EXPECT_TRUE(src.isPlaying());
    EXPECT_EQ(src.time(), at);
    EXPECT_EQ(late.time(), 0.0f);
    AudioListener::SetPause(false);
    rt.Step();
    // Both sources move by exactly one frame: the paused stretch is neither skipped nor caught up.
    EXPECT_NEAR(src.time(), at + 1.0f / 60.0f, 1e-5f);
    EXPECT_NEAR(late.time(), 1.0f / 60.0f, 1e-5f);
}

TEST_F(AudioSourceTest, DeactivationStopsAndPlayOnAwakeReplays) {
    AudioSource& src = Source("test_two_seconds", {});
    // Set after the source was added, so it has no effect until the next activation.
    src.playOnAwake = true;
    src.Play();
    rt.Step(10);
    src.gameObject().SetActive(false);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(src.time(), 0.0f);
    rt.Step(5);
    EXPECT_EQ(src.time(), 0.0f);
    src.gameObject().SetActive(true);
    EXPECT_TRUE(src.isPlaying());
    // The explicit Play and the replay on activation are both recorded.
    EXPECT_EQ(AudioSystem::Get().plays().size(), 2u);
}

TEST_F(AudioSourceTest, PauseStopLoopAndOneShots) {
    AudioSource& src = Source("test_blip", {.loop = true});
    src.Play();
    rt.Step(9);  // 0.15 s into a 0.1 s loop
    EXPECT_TRUE(src.isPlaying());
    // 9 frames are 0.15 s, which wraps to 0.05 s in the 0.1 s loop.
    EXPECT_NEAR(src.time(), 0.05f, 1e-4f);
    src.Pause();
    EXPECT_FALSE(src.isPlaying());
    rt.Step(5);
    EXPECT_NEAR(src.time(), 0.05f, 1e-4f);
    src.UnPause();
    EXPECT_TRUE(src.isPlaying());

    src.PlayOneShot(AudioClips::Get("test_one_second"), 0.5f);
    EXPECT_EQ(src.oneShotCount(), 1);
    // Stop ends running one-shots together with the source's own clip.
    src.Stop();
    EXPECT_EQ(src.oneShotCount(), 0);
    EXPECT_EQ(src.time(), 0.0f);

    src.PlayOneShot(AudioClips::Get("test_blip"));
    // 6 frames are 0.1 s, the length of the blip, after which the one-shot is dropped.
    rt.Step(6);
    EXPECT_EQ(src.oneShotCount(), 0);
    EXPECT_FALSE(src.isPlaying());  // a one-shot is not the source's own clip
}

TEST_F(AudioSourceTest, TheOutputHearsStartsPausesVolumesAndStops) {
    std::vector<std::string> told;
    // Installed before Play so that the start is recorded.
    AudioSystem::Get().SetOutput(std::make_unique<RecordingOutput>(told));
    AudioSource& src = Source("test_two_seconds", {.volume = 1.5f});
    // The requested 1.5 is limited to 1.
    EXPECT_EQ(src.volume(), 1.0f);
    src.SetVolume(0.8f);
    src.Play();
    AudioListener::SetPause(true);
    // Both pause calls reach the output although no frame passes between them, so they are not
    // merged.
    AudioListener::SetPause(false);
    // The output is told the product of both volumes: 0.8 * 0.5 gives 40.
    AudioListener::SetVolume(0.5f);
    rt.Step();
    // Mute is a plain field, so the change is noticed during the next Step and sent as volume 0,
    // without a stop.
    src.mute = true;
    rt.Step();
    src.gameObject().SetActive(false);
    EXPECT_EQ(told, (std::vector<std::string>{"start test_two_seconds 80", "pause", "resume", "volume 40", "volume 0",
                                              "stop"}));
}

}  // namespace
