#pragma once
// A sound emitter on an object. Its state (playing, position, ends, pauses) runs on real time in
// the output phase, the same with and without a sound device.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    struct Def {
        std::string clip;
        float volume = 1.0f;
        bool loop = false;
        bool mute = false;
        bool playOnAwake = true;
    };

    AudioSource() = default;
    explicit AudioSource(const Def& def);
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const AudioClip* clip() const { return clip_; }
    void SetClip(const AudioClip* clip);
    // By name; an unknown name leaves no clip and warns once.
    void SetClip(std::string_view name);

    float volume() const { return volume_; }
    void SetVolume(float v);
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    // False while paused by Pause, after Stop, and once a non-looping clip has ended.
    bool isPlaying() const { return playing_ && !paused_; }
    float time() const { return static_cast<float>(position_); }
    // Clamped into the clip; moves the engine's position only.
    void SetTime(float seconds);

    // From the start. With AudioListener paused, it starts paused.
    void Play();
    // Also ends the one-shots; time reads 0 afterwards.
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    // Game code reads isPlaying and time, so they count as simulation state.
    void WriteState(StateHash& h) const override;

protected:
    void OnLiveChanged(bool live) override;
    void OnTeardown() override;

private:
    friend class AudioSystem;
    struct Voice {
        const AudioClip* clip = nullptr;
        double position = 0.0;
        float volumeScale = 1.0f;
        uint32_t id = 0;
        float sentVolume = -1.0f;
    };
    float FinalVolume(float scale) const;
    // Output phase: advances by real seconds; ends clips and restarts loops.
    void Advance(double seconds);
    void SyncVolumes();

    const AudioClip* clip_ = nullptr;
    float volume_ = 1.0f;
    // Playback state; the copy constructor leaves it out of instantiated copies.
    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0.0;
    uint32_t voice_ = 0;
    float sentVolume_ = -1.0f;
    std::vector<Voice> oneShots_;
    bool registered_ = false;
};

// The one listener: a pause and a volume over every source.
class AudioListener {
public:
    static bool pause();
    static void SetPause(bool paused);
    static float volume();
    static void SetVolume(float volume);
};

}  // namespace engine
