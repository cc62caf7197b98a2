#pragma once
// The loaded scene, the persistent set and the dormant prototype set, and single-mode loads.
// A load asked for from any callback is carried out at the scene-load point of the frame, in this
// order: old scene OnDisable (all), OnDestroy (all), its handles empty and memory freed,
// sceneUnloaded handlers, the new builder (no hooks while it builds), Awake/OnEnable over the new
// scene, sceneLoaded handlers; Start comes at the next frame's first Start flush.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Signal.h"
#include "engine/runtime/CurrentInstance.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Startup.h"

namespace engine {

class GameObject;
class Lifecycle;

class SceneManager : public CurrentInstance<SceneManager> {
public:
    SceneManager();
    ~SceneManager();

    // Deferred to the scene-load point of this frame; the last request in a frame wins. An
    // unknown name logs an error and changes nothing.
    static void LoadScene(const std::string& name);
    static Scene& GetActiveScene() { return Current().active(); }
    static bool IsLoadPending() { return Current().pending_.has_value(); }
    // Makes obj's root, with its subtree, persistent.
    static void DontDestroyOnLoad(GameObject& obj);

    // Cleared when the runtime that owns this manager goes away.
    static inline Signal<Scene&> sceneLoaded;
    static inline Signal<const std::string&> sceneUnloaded;

    Scene& active() { return *active_; }
    Scene& persistent() { return *persistent_; }
    Scene& dormant() { return *dormant_; }
    // Where GameObject::Create puts a new root: the scene being built, a template being built
    // (the dormant set), or the active scene.
    Scene& TargetScene() { return targets_.empty() ? *active_ : *targets_.back(); }
    void PushTarget(Scene& s) { targets_.push_back(&s); }
    void PopTarget() { targets_.pop_back(); }

    // Carries out the pending load, if any; returns whether one ran.
    bool RunPendingLoad();
    // Loads now (set-up and the frame's load point only).
    void LoadNow(const std::string& name);
    bool firstSceneLoaded() const { return loads_ > 0; }

    // Called by the runtime so modules hear of loads at the right points.
    std::function<void(const std::string&)> onUnloaded;
    std::function<void(Scene&)> onLoaded;

    // Tears down every scene with hooks (runtime shutdown).
    void Shutdown();

private:
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> dormant_;
    std::vector<Scene*> targets_;
    std::optional<std::string> pending_;
    int loads_ = 0;
};

}  // namespace engine
