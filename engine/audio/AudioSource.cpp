/*
 * Tracks one main voice and a list of overlapping one-shots per source, and passes starts, stops,
 * pauses and volume changes to the audio output. Going live registers the source with the audio
 * system, whose output phase calls SyncVolumes and then Advance. The positions summed in Advance
 * decide when a clip ends or loops; nothing is read back from the device. Each Play or PlayOneShot
 * takes a new voice id, and 0 in voice_ means there is no main voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/StateHash.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// A clip ends when its position reaches the length less this, so float sums of frame deltas
// that land a hair short still end on the frame they should.
constexpr double kEndSlack = 1e-6;
}  // namespace

AudioSource::AudioSource(const Def& def)
    : loop(def.loop), mute(def.mute), playOnAwake(def.playOnAwake), volume_(std::clamp(def.volume, 0.0f, 1.0f)) {
    if (!def.clip.empty()) SetClip(def.clip);
}

// The copy starts with no voice and unregistered, so stopping or destroying it cannot touch the
// sounds of the original.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      volume_(other.volume_) {}

// OnLiveChanged and OnTeardown normally unregister first; this covers a source destroyed while
// still listed. Find is used because the runtime may be gone, which Get does not allow for.
AudioSource::~AudioSource() {
    if (registered_) {
        if (AudioSystem* a = AudioSystem::Find()) a->Remove(*this);
    }
}

void AudioSource::SetClip(const AudioClip* clip) {
    if (clip == clip_) return;
    // Ends the old clip's sound and the one-shots, and resets the position, before the pointer
    // changes.
    Stop();
    clip_ = clip;
}

void AudioSource::SetClip(std::string_view name) { SetClip(AudioClips::Get(name)); }

void AudioSource::SetVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

void AudioSource::SetTime(float seconds) {
    if (!clip_) return;
    // The upper bound is the point where Advance ends the clip: SetTime(5) on a 2 s clip gives
    // 1.999999, and the next advance ends or loops it. The inner max keeps the bounds in order for
    // a clip shorter than the slack.
    position_ = std::clamp(static_cast<double>(seconds), 0.0, std::max(0.0, clip_->length - kEndSlack));
}

float AudioSource::FinalVolume(float scale) const {
    if (mute) return 0.0f;
    AudioSystem* a = AudioSystem::Find();
    // A source at 0.5, a one-shot scale of 0.5 and a listener at 0.8 give 0.2.
    return volume_ * scale * (a ? a->volume() : 1.0f);
}

void AudioSource::Play() {
    if (!IsLive()) return;
    if (!clip_) {
        LogWarningOnce(fmt::format("audio-noclip:{}", gameObject().Path()), "AudioSource on {} has no clip to play",
                       gameObject().Path());
        return;
    }
    AudioSystem& sys = AudioSystem::Get();
    // A replay cuts off the main voice but leaves the one-shots running.
    if (voice_) sys.output().Stop(voice_);
    voice_ = sys.NewVoice();
    playing_ = true;
    paused_ = false;
    position_ = 0.0;
    sentVolume_ = FinalVolume(1.0f);
    sys.output().Start(voice_, *clip_, sentVolume_);
    // The output knows nothing of the listener's pause, so the new voice is paused right after its
    // start. paused_ stays false, which lets the listener's resume start it again.
    if (sys.paused()) sys.output().SetPaused(voice_, true);
    sys.Record(*this, *clip_, false);
}

void AudioSource::Stop() {
    AudioSystem* sys = AudioSystem::Find();
    if (sys && voice_) sys->output().Stop(voice_);
    for (const Voice& v : oneShots_) {
        if (sys) sys->output().Stop(v.id);
    }
    // The state is reset even when there is no audio system left to tell.
    oneShots_.clear();
    voice_ = 0;
    playing_ = false;
    paused_ = false;
    position_ = 0.0;
}

// Holds the main voice only; one-shots play on.
void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (AudioSystem* sys = AudioSystem::Find()) sys->output().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    AudioSystem* sys = AudioSystem::Find();
    // Under a paused listener only the flag changes, and AudioSystem::SetPaused resumes the voice
    // later.
    if (sys && !sys->paused()) sys->output().SetPaused(voice_, false);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!IsLive() || !clip) return;
    AudioSystem& sys = AudioSystem::Get();
    Voice v{clip, 0.0, std::clamp(volumeScale, 0.0f, 1.0f), sys.NewVoice(), 0.0f};
    v.sentVolume = FinalVolume(v.volumeScale);
    sys.output().Start(v.id, *clip, v.sentVolume);
    if (sys.paused()) sys.output().SetPaused(v.id, true);
    oneShots_.push_back(v);
    sys.Record(*this, *clip, true);
}

// Called with a positive delta, and not at all while the listener is paused.
void AudioSource::Advance(double seconds) {
    AudioSystem& sys = AudioSystem::Get();
    if (playing_ && !paused_ && clip_) {
        position_ += seconds;
        const double length = clip_->length;
        if (position_ >= length - kEndSlack) {
            if (loop && length > 0.0) {
                // The overshoot is kept so loops do not drift: in a 2 s clip, 1.95 plus 0.1
                // becomes 0.05.
                position_ = std::fmod(position_, length);
                // A position within the slack below the length passes through fmod unchanged and
                // would count as another end on the next frame, so it goes to 0.
                if (position_ >= length - kEndSlack) position_ = 0.0;
                // The voice id is reused; the output plays a clip once per Start, so each lap
                // needs its own.
                sys.output().Start(voice_, *clip_, FinalVolume(1.0f));
            } else {
                sys.output().Stop(voice_);
                voice_ = 0;
                playing_ = false;
                position_ = 0.0;
            }
        }
    }
    auto& shots = oneShots_;
    for (Voice& v : shots) v.position += seconds;
    shots.erase(std::remove_if(shots.begin(), shots.end(),
                               [&](const Voice& v) {
                                   // The predicate also stops the voice, which works because
                                   // remove_if applies it exactly once to each element.
                                   bool done = v.position >= v.clip->length - kEndSlack;
                                   if (done) sys.output().Stop(v.id);
                                   return done;
                               }),
                shots.end());
}

// Compares with the volume last sent, so a change of mute, source or listener volume reaches the
// output here and an unchanged one costs no call.
void AudioSource::SyncVolumes() {
    AudioSystem& sys = AudioSystem::Get();
    if (voice_) {
        float v = FinalVolume(1.0f);
        if (v != sentVolume_) {
            sentVolume_ = v;
            sys.output().SetVolume(voice_, v);
        }
    }
    for (Voice& s : oneShots_) {
        float v = FinalVolume(s.volumeScale);
        if (v != s.sentVolume) {
            s.sentVolume = v;
            sys.output().SetVolume(s.id, v);
        }
    }
}

// Voice ids and volumes stay out of the hash.
void AudioSource::WriteState(StateHash& h) const {
    h.Add(playing_);
    h.Add(paused_);
    h.Add(position_);
    h.Add(oneShotCount());
}

// Going live again with playOnAwake starts the clip from the beginning, since Stop cleared the
// position.
void AudioSource::OnLiveChanged(bool live) {
    if (live) {
        AudioSystem::Get().Add(*this);
        registered_ = true;
        if (playOnAwake && clip_) Play();
    } else {
        Stop();
        if (AudioSystem* a = AudioSystem::Find()) a->Remove(*this);
        registered_ = false;
    }
}

void AudioSource::OnTeardown() {
    Stop();
    if (AudioSystem* a = AudioSystem::Find()) a->Remove(*this);
    // Leaves the destructor nothing to unregister.
    registered_ = false;
}

// The getters work without a runtime and report unpaused and full volume; the setters need a
// current one.
bool AudioListener::pause() {
    AudioSystem* a = AudioSystem::Find();
    return a && a->paused();
}

void AudioListener::SetPause(bool paused) { AudioSystem::Get().SetPaused(paused); }

float AudioListener::volume() {
    AudioSystem* a = AudioSystem::Find();
    return a ? a->volume() : 1.0f;
}

void AudioListener::SetVolume(float volume) { AudioSystem::Get().SetVolume(volume); }

}  // namespace engine
