#pragma once
// The audio module: every live source advances by the real delta in the output phase, and the
// output (null headless, SDL2_mixer in the window) is told what to start, pause and stop. Every
// play is recorded with its clip, source and frame, so tests can ask what was heard.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/object/Ref.h"
#include "engine/runtime/RuntimeModule.h"

namespace engine {

class AudioSource;

struct AudioPlayRecord {
    std::string clip;
    std::string sourcePath;
    Ref<AudioSource> source;
    int frame = 0;
    bool oneShot = false;
};

class AudioSystem final : public RuntimeModule {
public:
    AudioSystem();
    ~AudioSystem() override;

    static AudioSystem& Get();
    static AudioSystem* Find();

    int ModuleOrder() const override { return 700; }
    const char* ModuleName() const override { return "audio"; }
    void Output() override;

    // Opens the sound device; without one the output stays null and this says so once.
    bool OpenDevice();
    void SetOutput(std::unique_ptr<AudioOutput> output);
    AudioOutput& output() { return *output_; }

    bool paused() const { return paused_; }
    void SetPaused(bool paused);
    float volume() const { return volume_; }
    void SetVolume(float volume);

    const std::vector<AudioPlayRecord>& plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }

    // Source bookkeeping.
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    uint32_t NewVoice() { return ++nextVoice_; }
    void Record(const AudioSource& source, const AudioClip& clip, bool oneShot);

private:
    std::unique_ptr<AudioOutput> output_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioPlayRecord> plays_;
    bool paused_ = false;
    float volume_ = 1.0f;
    uint32_t nextVoice_ = 0;
};

}  // namespace engine
