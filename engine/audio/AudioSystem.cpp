/*
 * Owns the output and the list of live sources, and drives them once per output phase. Sources add
 * and remove themselves as they go live or leave, and report each play to a bounded record. The
 * listener's pause and volume live here: a pause is passed to the output at once, while a volume
 * change is picked up by each source at its next sync.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// A long session plays thousands of sounds; the record keeps the recent ones.
constexpr size_t kMaxRecords = 8192;
}  // namespace

AudioSystem::AudioSystem() : output_(std::make_unique<NullAudioOutput>()) {}
AudioSystem::~AudioSystem() = default;

// Needs a current runtime; code that may run without one uses Find.
AudioSystem& AudioSystem::Get() { return Runtime::Current()->Module<AudioSystem>(); }

AudioSystem* AudioSystem::Find() {
    Runtime* rt = Runtime::Current();
    return rt ? rt->FindModule<AudioSystem>() : nullptr;
}

bool AudioSystem::OpenDevice() {
    std::unique_ptr<SdlMixerOutput> device = SdlMixerOutput::Open();
    if (!device) return false;
    SetOutput(std::move(device));
    return true;
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
    // A null argument selects the silent output, so output_ always points at something and
    // output() can dereference it.
    output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>();
}

void AudioSystem::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    for (AudioSource* s : sources_) {
        // A voice paused by its own source is skipped, so lifting the listener's pause does not
        // resume it.
        if (s->voice_ && !s->paused_) output_->SetPaused(s->voice_, paused);
        for (const AudioSource::Voice& v : s->oneShots_) output_->SetPaused(v.id, paused);
    }
}

void AudioSystem::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSystem::Add(AudioSource& source) {
    // A source listed twice would advance at double speed.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    auto it = std::find(sources_.begin(), sources_.end(), &source);
    if (it != sources_.end()) sources_.erase(it);
}

void AudioSystem::Record(const AudioSource& source, const AudioClip& clip, bool oneShot) {
    // At 8192 records the oldest 4096 go in one erase, which spares shifting the whole vector on
    // every later play. Indexes into plays() shift when this happens.
    if (plays_.size() >= kMaxRecords) plays_.erase(plays_.begin(), plays_.begin() + kMaxRecords / 2);
    plays_.push_back(AudioPlayRecord{clip.name, source.gameObject().Path(),
                                     Ref<AudioSource>(const_cast<AudioSource*>(&source)), Time::frameCount(),
                                     oneShot});
}

void AudioSystem::Output() {
    const double seconds = paused_ ? 0.0 : static_cast<double>(Time::unscaledDeltaTime());
    for (AudioSource* s : sources_) {
        // Runs during a pause too, so volume changes still get through. It comes before Advance so
        // that a restarted loop uses the volume just synced.
        s->SyncVolumes();
        if (seconds > 0.0) s->Advance(seconds);
    }
}

}  // namespace engine
