#pragma once
// The one persistent player of music and sound effects. Effects play on a growing set of reusable
// sources under "SoundParent"; music on its own set under "MusicParent", cross-faded over about
// one real second whatever the time scale, so a paused board or a frozen video never stalls it.
//
// A key played again within 0.1 s of real time is skipped: a burst of hits in one frame makes
// one sound, not a roar.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/AudioPackClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"

class AudioManager : public engine::Behaviour {
public:
    static inline engine::Ref<AudioManager> Instance;

    // Start-up hook: makes "AudioManager-System" when no instance lives.
    static void CreateInstance();

    // Null without an instance, when skipped by the repeat guard, or for an empty or unknown key
    // (an unknown key still takes part in the guard). No caller asks for overlap yet.
    static engine::AudioSource* PlaySoundStatic(std::string_view key, bool overlap = false);
    // At once, without the repeat guard.
    static engine::AudioSource* PlaySoundStatic(const AudioPackClip* clip);
    // Null fades the music out. Asking for what already plays changes nothing.
    static void PlayMusicStatic(const AudioPackClip* clip);
    // An unknown key logs "Not exist key <key>" and changes nothing.
    static void PlayMusicStatic(std::string_view key);

    // Stored floats "VolumeSound" (1) and "VolumeMusic" (0.3); setting one reaches every source
    // of its kind made so far, then stores.
    static float VolumeSound();
    static void SetVolumeSound(float value);
    static float VolumeMusic();
    static void SetVolumeMusic(float value);

    // Every source of both kinds.
    static void PauseAllStatic();
    static void ResumeAllStatic();

    // The key the live instance registered, or null.
    static const AudioPackClip* GetClip(std::string_view key);

    // What to register; empty means every AudioPackClip among the loadable resources.
    std::vector<const AudioPackClip*> listPackAudioClip;

    engine::Ref<engine::GameObject> soundParent;
    engine::Ref<engine::GameObject> musicParent;
    std::vector<engine::Ref<engine::AudioSource>> listAudioSourceSound;
    std::vector<engine::Ref<engine::AudioSource>> listAudioSourceMusic;
    // The source of the current music (it may be fading in, or be silent after a fade-out).
    engine::Ref<engine::AudioSource> oldAudioSourceMusic;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline std::map<std::string, const AudioPackClip*, std::less<>> dictionaryAudioClip;

    engine::AudioSource* PlaySound(std::string_view key, bool overlap);
    engine::AudioSource* PlaySound(const AudioPackClip& clip);
    void PlayMusic(const AudioPackClip* clip);
    void RegisterClips();
    void OnSceneLoaded();
    bool InRepeatGuard(std::string_view key);
    static engine::AudioSource& FreeSource(engine::GameObject& parent,
                                           std::vector<engine::Ref<engine::AudioSource>>& list);
    engine::Routine IEFadeMusic(engine::Ref<engine::AudioSource> from, engine::Ref<engine::AudioSource> to);

    // key -> real time of its last play; the repeat guard.
    std::map<std::string, double, std::less<>> soundsPlaying;
    // The source a running fade is taking down, so a new fade can finish it off.
    engine::Ref<engine::AudioSource> fadingOut_;
    engine::ListenerId sceneListener_ = 0;
    bool duplicate_ = false;
};
