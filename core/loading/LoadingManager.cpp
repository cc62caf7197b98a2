/*
 * Runs a scene change in two steps: BeginChange notes the target and plays the closing doors, and
 * the animation's Load event then starts the load. Two flags, closing_ and loadAsked_, tell how
 * far the change has come; nothing here resets them, since the new scene brings its own screen.
 * Without a screen in the scene, LoadScene loads directly.
 */
#include "core/loading/LoadingManager.h"

#include "core/audio/AudioManager.h"
#include "core/state/GameSetup.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kCloseState = "Close";
constexpr const char* kDoorSound = "door_close";
}  // namespace

void LoadingManager::Awake() { Instance = this; }

void LoadingManager::OnDestroy() {
    // Another screen may already have taken Instance in its Awake, and the old one must not clear
    // it.
    if (Instance.Get() == this) Instance = nullptr;
}

void LoadingManager::Start() {
    if (engine::Text* text = tipText.Get()) text->SetText(tip);
}

std::string LoadingManager::sceneCurrent() { return engine::SceneManager::GetActiveScene().name(); }

void LoadingManager::Reload() {
    const std::string current = sceneCurrent();
    if (current == "GameMenu") GameSetup::gameMode = GameMode::normal;
    LoadScene(current);
}

void LoadingManager::LoadScene(std::string_view sceneName) {
    // A caller that wants a tip on the next screen has to set it after this call, which empties
    // it.
    tip.clear();
    LoadingManager* screen = Instance.Get();
    if (!screen) {
        // Every scene that changes scenes carries a screen; without one the player still gets there.
        engine::LogError("LoadingManager: no loading screen in \"{}\"; loading \"{}\" without one", sceneCurrent(),
                         sceneName);
        engine::Time::SetTimeScale(1.0f);
        AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
        engine::SceneManager::LoadScene(std::string(sceneName));
        return;
    }
    screen->BeginChange(sceneName);
}

void LoadingManager::BeginChange(std::string_view name) {
    if (engine::Text* text = tipText.Get()) text->SetText("");
    // The clock's factors are put back by their own scene-unload handler.
    engine::Time::SetTimeScale(1.0f);
    sceneName = std::string(name);
    if (loadAsked_) {
        // The load is already on its way this frame: the later request still wins.
        engine::SceneManager::LoadScene(sceneName);
    } else if (!closing_) {
        closing_ = true;
        // The Hide event switched this object off, so it has to be on again before the doors can
        // play.
        gameObject().SetActive(true);
        engine::Animator* doors = anim.Get();
        // The load waits for an event in the clip; a missing clip would never send it, so the load
        // is then made directly.
        if (doors && doors->GetClipLength(kCloseState) > 0.0f) {
            doors->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
            doors->Play(kCloseState);
        } else {
            engine::LogError("LoadingManager: the loading screen has no \"{}\" animation; loading at once", kCloseState);
            Load();
        }
    }
    AudioManager::PlaySoundStatic(kDoorSound);
    AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
}

void LoadingManager::Load() {
    if (loadAsked_ || sceneName.empty()) return;
    loadAsked_ = true;
    engine::SceneManager::LoadScene(sceneName);
}

// Hide is ignored once closing has begun: a late one from the opening animation would otherwise
// switch the screen off before Load arrives.
void LoadingManager::OnAnimationEvent(const engine::AnimationEvent& e) {
    if (e.Is("Load")) {
        Load();
    } else if (e.Is("Hide")) {
        // Opened: the screen stops catching touches until the next change.
        if (!closing_) gameObject().SetActive(false);
    }
}
