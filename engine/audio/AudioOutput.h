#pragma once
// Where sound goes. The engine keeps every source's state itself (positions, ends, pauses) and
// tells the output only what to start, stop, pause and how loud, so headless and window runs
// agree on all of it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual bool audible() const { return false; }
    virtual void Start(uint32_t voice, const AudioClip& clip, float volume) = 0;
    virtual void Stop(uint32_t voice) = 0;
    virtual void SetPaused(uint32_t voice, bool paused) = 0;
    // The final volume: source volume times the listener's, 0 when muted.
    virtual void SetVolume(uint32_t voice, float volume) = 0;
};

class NullAudioOutput final : public AudioOutput {
public:
    void Start(uint32_t, const AudioClip&, float) override {}
    void Stop(uint32_t) override {}
    void SetPaused(uint32_t, bool) override {}
    void SetVolume(uint32_t, float) override {}
};

// SDL2_mixer channels. Clips load on first play; a clip with no file plays a tone made from its
// name, a clip whose file cannot be read stays silent with a warning.
class SdlMixerOutput final : public AudioOutput {
public:
    // Null, with one log line, when no audio device can be opened.
    static std::unique_ptr<SdlMixerOutput> Open();
    ~SdlMixerOutput() override;
    SdlMixerOutput(const SdlMixerOutput&) = delete;
    SdlMixerOutput& operator=(const SdlMixerOutput&) = delete;

    bool audible() const override { return true; }
    void Start(uint32_t voice, const AudioClip& clip, float volume) override;
    void Stop(uint32_t voice) override;
    void SetPaused(uint32_t voice, bool paused) override;
    void SetVolume(uint32_t voice, float volume) override;

private:
    SdlMixerOutput(int frequency, int channels);
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        std::vector<int16_t> samples;  // owned memory of a synthesised chunk
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(uint32_t voice) const;

    int frequency_;
    int channels_;
    std::map<std::string, Sound> sounds_;
    std::vector<uint32_t> channelVoice_;  // which voice each mixer channel plays, 0 for none
};

}  // namespace engine
