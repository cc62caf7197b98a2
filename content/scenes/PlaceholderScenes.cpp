/*
 * Builds a plain scene under the name GamePlay: a title with the selected stage number, music, and
 * one button that loads the next scene. Build does the general layout and returns the canvas, so
 * BuildGamePlay can add its own line of text.
 */
#include "content/scenes/PlaceholderScenes.h"

#include <string>

#include "content/scenes/SceneKit.h"
#include "core/audio/AudioManager.h"
#include "core/loading/LoadingManager.h"
#include "core/state/GameSetup.h"
#include "engine/scene/SceneRegistry.h"

using namespace engine;

namespace content {

namespace {

// Starts the scene's music, as the real scenes will.
class SceneMusic : public Behaviour {
public:
    std::string key;
    void Start() override { AudioManager::PlayMusicStatic(key); }
};

// nextScene is kept as a bare pointer by the button's listener, so pass a string literal or other
// text that outlives the scene.
GameObject& Build(const char* titleKey, std::vector<std::string> formats, const char* musicKey, const char* buttonKey,
           const char* nextScene) {
    kit::Shell shell = kit::BuildShell();
    GameObject& canvas = *shell.canvas;
    // The key is set here in time for Start, which reads it later.
    canvas.AddComponent<SceneMusic>().key = musicKey;
    kit::Localised(kit::Box("Title", canvas, {0.5f, 0.5f}, {0, 200}, {1000, 160}), titleKey, 88, TextAnchor::MiddleCenter,
                   kit::kGold, std::move(formats))
        .bold = true;
    kit::MakeButton("ButtonNext", canvas, {0.5f, 0.0f}, {0, 260}, {600, 140}, buttonKey, kit::kBlue)
        .onClick.AddListener(canvas, [nextScene] { LoadingManager::LoadScene(nextScene); });
    return canvas;
}

void BuildGamePlay(Scene&) {
    GameObject& canvas =
        Build("play_stage", {std::to_string(GameSetup::stageSelected)}, "game_soundTrack_1", "button_menu", "GameMenu");
    kit::Localised(kit::Box("Starting", canvas, {0.5f, 0.5f}, {0, 40}, {1000, 100}), "play_starting", 52);
}

}  // namespace

void RegisterPlaceholderScenes() {
    SceneRegistry::Register("GamePlay", BuildGamePlay);
}

}  // namespace content
