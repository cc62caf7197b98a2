/*
 * Looks up clips by key and plays them on two pools of audio sources, one for effects and one for
 * music. The static play calls forward to the live instance and do nothing without one. An effect
 * takes a free source and starts at once; music takes a free source and hands it, with the
 * previous one, to a fade coroutine. Awake must have registered the clips before a key can be
 * found.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>

#include "core/state/SavePrefs.h"
#include "engine/assets/Resources.h"
#include "core/startup/PersistentInstance.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace {
constexpr const char* kKeyVolumeSound = "VolumeSound";
constexpr const char* kKeyVolumeMusic = "VolumeMusic";
constexpr float kVolumeSoundDefault = 1.0f;
constexpr float kVolumeMusicDefault = 0.3f;
constexpr double kRepeatGuardSeconds = 0.1;
// Frame deltas summed in doubles land a hair off 0.1; this keeps "0.1 s later" on the right side.
constexpr double kGuardSlack = 1e-6;
constexpr const char* kFadeRoutine = "FadeMusic";
}  // namespace

void AudioManager::CreateInstance() {
    if (Instance) return;
    engine::GameObject::Create("AudioManager-System").AddComponent<AudioManager>();
}

void AudioManager::Awake() {
    // A second instance keeps duplicate_ set, and Start and OnDestroy then return early, so it
    // neither listens for scene loads nor empties the static key map it shares with the live one.
    duplicate_ = !ClaimPersistentInstance(Instance, *this);
    if (duplicate_) return;
    soundParent = engine::GameObject::Create("SoundParent", {.parent = &transform()});
    musicParent = engine::GameObject::Create("MusicParent", {.parent = &transform()});
    RegisterClips();
}

void AudioManager::Start() {
    if (duplicate_) return;
    sceneListener_ = engine::SceneManager::sceneLoaded.AddListener(*this, [this](engine::Scene&) { OnSceneLoaded(); });
}

void AudioManager::OnDestroy() {
    if (duplicate_) return;
    if (sceneListener_ != 0) engine::SceneManager::sceneLoaded.RemoveListener(sceneListener_);
    sceneListener_ = 0;
    // The keys are this instance's: left behind they would still name clips for a stage built
    // after it (its music pick) and point at packs that may be gone.
    dictionaryAudioClip.clear();
}

void AudioManager::RegisterClips() {
    // One instance a run, so the keys registered now are the keys of the run.
    dictionaryAudioClip.clear();
    std::vector<const AudioPackClip*> packs = listPackAudioClip;
    if (packs.empty()) {
        for (AudioPackClip* pack : engine::Resources::LoadAll<AudioPackClip>()) packs.push_back(pack);
    }
    for (const AudioPackClip* pack : packs) {
        if (!pack) continue;
        // The first pack with a name wins; later ones are logged and dropped. The map copies the
        // name but only borrows the pack, which must outlive its registration.
        if (dictionaryAudioClip.contains(pack->name)) {
            engine::LogWarning("Exist key {}", pack->name);
            continue;
        }
        dictionaryAudioClip.emplace(pack->name, pack);
    }
}

const AudioPackClip* AudioManager::GetClip(std::string_view key) {
    auto it = dictionaryAudioClip.find(key);
    return it == dictionaryAudioClip.end() ? nullptr : it->second;
}

engine::AudioSource* AudioManager::PlaySoundStatic(std::string_view key, bool overlap) {
    AudioManager* self = Instance.Get();
    return self ? self->PlaySound(key, overlap) : nullptr;
}

engine::AudioSource* AudioManager::PlaySoundStatic(const AudioPackClip* clip) {
    AudioManager* self = Instance.Get();
    return self && clip ? self->PlaySound(*clip) : nullptr;
}

void AudioManager::PlayMusicStatic(const AudioPackClip* clip) {
    if (AudioManager* self = Instance.Get()) self->PlayMusic(clip);
}

void AudioManager::PlayMusicStatic(std::string_view key) {
    AudioManager* self = Instance.Get();
    if (!self) return;
    // An unknown key has to stop here, because PlayMusic takes a null clip as a request for
    // silence.
    const AudioPackClip* clip = GetClip(key);
    if (!clip) {
        engine::LogWarning("Not exist key {}", key);
        return;
    }
    self->PlayMusic(clip);
}

bool AudioManager::InRepeatGuard(std::string_view key) {
    const double now = engine::Time::realtimeAsDouble();
    auto it = soundsPlaying.find(key);
    // A skipped play leaves the stored time alone, so a steady stream still sounds: after a play
    // at 2.00 s, a request at 2.05 is refused and one at 2.10 passes, counted from 2.00. The slack
    // lowers the limit to 0.099999 s.
    if (it != soundsPlaying.end() && now - it->second < kRepeatGuardSeconds - kGuardSlack) return true;
    if (it != soundsPlaying.end()) {
        it->second = now;
    } else {
        soundsPlaying.emplace(std::string(key), now);
    }
    return false;
}

engine::AudioSource* AudioManager::PlaySound(std::string_view key, bool overlap) {
    // The guard also records the time of a play it lets through. An overlapping play skips it, so
    // it neither consults nor updates that time.
    if (!overlap && InRepeatGuard(key)) return nullptr;
    if (key.empty()) return nullptr;
    const AudioPackClip* clip = GetClip(key);
    return clip ? PlaySound(*clip) : nullptr;
}

engine::AudioSource* AudioManager::PlaySound(const AudioPackClip& clip) {
    if (!clip.audioClip || !soundParent) return nullptr;
    // A reused source still has the loop flag, volume and clip of its last sound, so all three are
    // set before Play. The returned source stays in the pool, and a later sound may take it over.
    engine::AudioSource& source = FreeSource(*soundParent, listAudioSourceSound);
    source.playOnAwake = false;
    source.loop = clip.loop;
    source.SetVolume(VolumeSound() * 1.0f);
    source.SetClip(clip.audioClip);
    source.Play();
    return &source;
}

engine::AudioSource& AudioManager::FreeSource(engine::GameObject& parent,
                                              std::vector<engine::Ref<engine::AudioSource>>& list) {
    for (const auto& ref : list) {
        engine::AudioSource* source = ref.Get();
        // A paused source may count as not playing yet stand past zero; the time check keeps it
        // from being taken before ResumeAllStatic continues it. When no source is free, the pool
        // grows by one.
        if (source && !source->isPlaying() && source->time() == 0.0f) return *source;
    }
    engine::AudioSource::Def def;
    def.playOnAwake = false;
    engine::AudioSource& made = parent.AddComponent<engine::AudioSource>(def);
    list.emplace_back(made);
    return made;
}

void AudioManager::PlayMusic(const AudioPackClip* clip) {
    const engine::AudioClip* wanted = clip ? clip->audioClip : nullptr;
    engine::AudioSource* current = oldAudioSourceMusic.Get();
    // Clips are compared by address. After a fade to silence the current source holds a null clip,
    // so asking for null again also ends here.
    if (current && current->clip() == wanted) return;
    if (!musicParent) return;

    engine::AudioSource& next = FreeSource(*musicParent, listAudioSourceMusic);
    next.playOnAwake = false;
    next.loop = clip && clip->loop;
    next.SetClip(wanted);
    next.SetVolume(VolumeMusic() * 1.0f);

    // A fade still running hands over: the track it was taking down goes now, since only one
    // fade moves the volumes at a time.
    StopCoroutine(kFadeRoutine);
    // Say A is fading out under B when C is asked for: current is B and leftover is A, so A stops
    // here and B becomes the one going down.
    engine::AudioSource* leftover = fadingOut_.Get();
    if (leftover && leftover != &next && leftover != current) leftover->Stop();

    fadingOut_ = current;
    oldAudioSourceMusic = next;
    next.SetVolume(0.0f);
    if (wanted) next.Play();
    StartCoroutine(kFadeRoutine, IEFadeMusic(engine::Ref<engine::AudioSource>(current), engine::Ref<engine::AudioSource>(next)));
}

// Both sources are looked up again through their Refs after every wait, since either may be gone
// by then. The stored volume is reread too, so a change made during the fade counts from the next
// step. At volume 0.3 and level 0.25 the new track gets 0.075 and the old one 0.225.
engine::Routine AudioManager::IEFadeMusic(engine::Ref<engine::AudioSource> from, engine::Ref<engine::AudioSource> to) {
    float level = 0.0f;
    while (level < 1.0f) {
        co_await engine::NextFrame();
        // Real time: the fade must finish while the game is paused or frozen by a video.
        level += 1.0f * engine::Time::unscaledDeltaTime();
        const float volume = VolumeMusic();
        engine::AudioSource* in = to.Get();
        engine::AudioSource* out = from.Get();
        // A long frame can carry level past 1, say from 0.98 to 1.03; the clamps then give exactly
        // full volume and silence.
        if (in && in->clip()) in->SetVolume(std::min(level, 1.0f) * volume);
        if (out && out != in && out->clip()) out->SetVolume(std::max(1.0f - level, 0.0f) * volume);
    }
    engine::AudioSource* in = to.Get();
    engine::AudioSource* out = from.Get();
    // FreeSource can hand back the current source once it is idle, making both the same object;
    // stopping it would cut off the track just started.
    if (out && out != in) out->Stop();
    fadingOut_ = nullptr;
}

void AudioManager::OnSceneLoaded() {
    // Stopping rewinds paused sources, so they are free again; a loop still sounding ends at its
    // clip's end unless the new scene asks for it again.
    auto stopIdle = [](std::vector<engine::Ref<engine::AudioSource>>& list) {
        for (const auto& ref : list) {
            if (engine::AudioSource* source = ref.Get(); source && !source->isPlaying()) source->Stop();
        }
    };
    auto endLoops = [](std::vector<engine::Ref<engine::AudioSource>>& list) {
        for (const auto& ref : list) {
            if (engine::AudioSource* source = ref.Get()) source->loop = false;
        }
    };
    stopIdle(listAudioSourceSound);
    stopIdle(listAudioSourceMusic);
    endLoops(listAudioSourceSound);
    endLoops(listAudioSourceMusic);
}

float AudioManager::VolumeSound() { return SavePrefs::GetFloat(kKeyVolumeSound, kVolumeSoundDefault); }

void AudioManager::SetVolumeSound(float value) {
    if (AudioManager* self = Instance.Get()) {
        for (const auto& ref : self->listAudioSourceSound) {
            if (engine::AudioSource* source = ref.Get()) source->SetVolume(value);
        }
    }
    // Stored with or without an instance, so a volume chosen before the manager exists is used by
    // the first sound.
    SavePrefs::SetFloat(kKeyVolumeSound, value);
}

float AudioManager::VolumeMusic() { return SavePrefs::GetFloat(kKeyVolumeMusic, kVolumeMusicDefault); }

void AudioManager::SetVolumeMusic(float value) {
    if (AudioManager* self = Instance.Get()) {
        for (const auto& ref : self->listAudioSourceMusic) {
            if (engine::AudioSource* source = ref.Get()) source->SetVolume(value);
        }
    }
    SavePrefs::SetFloat(kKeyVolumeMusic, value);
}

void AudioManager::PauseAllStatic() {
    AudioManager* self = Instance.Get();
    if (!self) return;
    for (auto* list : {&self->listAudioSourceSound, &self->listAudioSourceMusic}) {
        for (const auto& ref : *list) {
            if (engine::AudioSource* source = ref.Get()) source->Pause();
        }
    }
}

void AudioManager::ResumeAllStatic() {
    AudioManager* self = Instance.Get();
    if (!self) return;
    for (auto* list : {&self->listAudioSourceSound, &self->listAudioSourceMusic}) {
        for (const auto& ref : *list) {
            if (engine::AudioSource* source = ref.Get()) source->UnPause();
        }
    }
}
