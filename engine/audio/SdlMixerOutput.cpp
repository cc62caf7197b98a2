/*
 * Plays voices on SDL_mixer channels, using chunks loaded or synthesised on first play and cached
 * by clip name. Start takes a free channel and notes the voice id against it; Stop, SetPaused and
 * SetVolume look the channel up by that id and do nothing if the voice has none. Open must succeed
 * before an instance exists, and the destructor closes what Open opened.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/ToneSynth.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr int kMixChannels = 32;
}

std::unique_ptr<SdlMixerOutput> SdlMixerOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning("No audio device ({}); sound is off", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        LogWarning("No audio device ({}); sound is off", Mix_GetError());
        // Undoes the subsystem start above, as no object exists yet whose destructor would.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 44100, channels = 2;
    Uint16 format = 0;
    // The device may open with another rate or channel count than asked for, and tones are
    // synthesised to match the real one.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kMixChannels);
    return std::unique_ptr<SdlMixerOutput>(new SdlMixerOutput(frequency, channels));
}

SdlMixerOutput::SdlMixerOutput(int frequency, int channels)
    : frequency_(frequency), channels_(channels), channelVoice_(kMixChannels, 0) {}

// Channels are halted before their chunks are freed, and the chunks go before the sample memory
// and the mixer itself.
SdlMixerOutput::~SdlMixerOutput() {
    Mix_HaltChannel(-1);
    for (auto& [name, sound] : sounds_) {
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
    }
    sounds_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerOutput::ChunkFor(const AudioClip& clip) {
    auto it = sounds_.find(clip.name);
    if (it != sounds_.end()) return it->second.chunk;
    // The entry is made before loading, so a file that fails leaves a null chunk in the cache and
    // is not read again on each play.
    Sound& sound = sounds_[clip.name];
    if (!clip.file.empty()) {
        sound.chunk = Mix_LoadWAV(clip.file.c_str());
        if (!sound.chunk) {
            LogWarningOnce(fmt::format("clip-file:{}", clip.name), "Clip \"{}\": cannot read {} ({}); it stays silent",
                           clip.name, clip.file, Mix_GetError());
        }
        return sound.chunk;
    }
    sound.samples = SynthesizeTone(clip.toneSlot >= 0 ? RecipeForSlot(clip.toneSlot, clip.length) : RecipeForName(clip.name, clip.length), frequency_, channels_);
    // SDL_mixer does not copy this buffer, so the samples must stay alive and unresized as long as
    // the chunk. They sit in the same map entry, whose address does not change as others are
    // added.
    sound.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()),
                                    static_cast<Uint32>(sound.samples.size() * sizeof(int16_t)));
    return sound.chunk;
}

int SdlMixerOutput::ChannelOf(uint32_t voice) const {
    for (size_t i = 0; i < channelVoice_.size(); ++i) {
        // A finished channel keeps its old voice id, so the id alone is not enough. Mix_Playing
        // also counts paused channels, which lets a paused voice be found and resumed.
        if (channelVoice_[i] == voice && Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    }
    return -1;
}

void SdlMixerOutput::Start(uint32_t voice, const AudioClip& clip, float volume) {
    // A loop restarts under the same id, so its old channel is released first.
    Stop(voice);
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    // Zero repeats: looping is driven by AudioSource, which calls Start for each lap.
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return;  // every channel busy: this sound is dropped, as on a device
    channelVoice_[static_cast<size_t>(channel)] = voice;
    // The level belongs to the channel and outlasts the sound, so every start sets it. A volume of
    // 0.5 gives 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlMixerOutput::Stop(uint32_t voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[static_cast<size_t>(channel)] = 0;
}

void SdlMixerOutput::SetPaused(uint32_t voice, bool paused) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

// A voice dropped for want of a channel is ignored here.
void SdlMixerOutput::SetVolume(uint32_t voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace engine
