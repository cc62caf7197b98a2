#pragma once
// The loading screen, and every scene change the player sees. A change closes the doors with a
// sound while the music fades out; the scene loads when the closing animation ends ("Load"
// event), and the new scene's own screen opens (its default state, ending in a "Hide" event).
//
// Once a change has begun the doors run on real time, so a board that pauses the game meanwhile
// cannot leave the player stuck behind closed doors. A second request before the load replaces
// the scene asked for; the doors keep closing and the last scene asked for is the one loaded.
#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class LoadingManager : public engine::Behaviour {
public:
    static inline engine::Ref<LoadingManager> Instance;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Text> tipText;
    // Shown on the next screen; emptied at every change.
    static inline std::string tip;
    std::string sceneName;

    static void LoadScene(std::string_view sceneName);
    // The current scene again; the menu comes back in normal mode.
    static void Reload();
    static std::string sceneCurrent();

    // The end of the closing animation.
    void Load();
    bool isLoading() const { return closing_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnAnimationEvent(const engine::AnimationEvent& e) override;

private:
    void BeginChange(std::string_view name);

    bool closing_ = false;
    bool loadAsked_ = false;
};
