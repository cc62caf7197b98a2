/*
 * Holds the three scenes and replaces the loaded one. LoadScene only stores a name in pending_;
 * RunPendingLoad later passes it to LoadNow, which tears down the old scene, builds the new one
 * and tells the listeners. Shutdown applies the same disable, destroy and free passes to all three
 * scenes.
 */
#include "engine/scene/SceneManager.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"

namespace engine {
namespace {

// The setter is passed in because scene_ is not open to a free function; the lambda in
// DontDestroyOnLoad has the manager's access.
void SetSceneOfTree(GameObject& obj, Scene* scene, void (*set)(GameObject&, Scene*)) {
    set(obj, scene);
    for (Transform* c : obj.transform().children()) SetSceneOfTree(c->gameObject(), scene, set);
}

}  // namespace

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("", Scene::Kind::Loaded)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", Scene::Kind::Persistent)),
      dormant_(std::make_unique<Scene>("Templates", Scene::Kind::Dormant)) {}

SceneManager::~SceneManager() { Shutdown(); }

void SceneManager::LoadScene(const std::string& name) {
    if (!SceneRegistry::Contains(name)) {
        LogError("LoadScene: no scene named '{}'; staying in '{}'", name, Current().active().name());
        return;
    }
    Current().pending_ = name;
}

bool SceneManager::RunPendingLoad() {
    if (!pending_) return false;
    // Emptied before the load, so a LoadScene made by a hook or builder during it is kept for the
    // next load point.
    std::string name = std::move(*pending_);
    pending_.reset();
    LoadNow(name);
    return true;
}

void SceneManager::LoadNow(const std::string& name) {
    // Looked up before anything is torn down, so an unknown name leaves the old scene whole. The
    // pointer leads into the registry, so the entry must stay there until the builder returns.
    const SceneBuilder* builder = SceneRegistry::Find(name);
    if (!builder) {
        LogError("LoadScene: no scene named '{}'; staying in '{}'", name, active_->name());
        return;
    }
    Lifecycle& lc = Lifecycle::Current();
    Scene& old = *active_;
    std::string oldName = old.name_;
    old.unloading_ = true;
    // Every disable before any destroy, so singletons cleared in OnDestroy still read in OnDisable.
    lc.DisableTrees(old.roots_);
    lc.DestroyHooksTrees(old.roots_);
    lc.FreeTrees(old.roots_);
    // The unnamed scene made by the constructor goes without any unload notice.
    if (loads_ > 0) {
        if (onUnloaded) onUnloaded(oldName);
        sceneUnloaded.Invoke(oldName);
    }
    // This frees the old Scene, so old must not be used below.
    active_ = std::make_unique<Scene>(name, Scene::Kind::Loaded);
    bool first = loads_ == 0;
    if (first) Startup::Run(StartupStage::BeforeFirstScene);

    Scene& scene = *active_;
    scene.building_ = true;
    PushTarget(scene);
    // A builder that throws leaves its scene partly built but loaded: the target is still popped,
    // and waking and the loaded handlers follow as usual.
    try {
        (*builder)(scene);
    } catch (const std::exception& e) {
        LogError("scene '{}' builder threw: {}", name, e.what());
    } catch (...) {
        LogError("scene '{}' builder threw", name);
    }
    PopTarget();
    scene.building_ = false;
    lc.WakeLoadedScene(scene);
    ++loads_;
    if (onLoaded) onLoaded(scene);
    sceneLoaded.Invoke(scene);
    if (first) Startup::Run(StartupStage::AfterFirstScene);
}

void SceneManager::DontDestroyOnLoad(GameObject& obj) {
    GameObject& root = obj.transform().root().gameObject();
    Scene* from = root.scene_;
    SceneManager& sm = Current();
    if (from == sm.persistent_.get()) return;
    if (from->IsDormant()) {
        LogWarning("DontDestroyOnLoad: '{}' is a template prototype and stays one", root.Path());
        return;
    }
    auto& list = from->roots_;
    // The root must be in its scene's list here; the other roots keep their order.
    list.erase(std::find(list.begin(), list.end(), &root));
    sm.persistent_->roots_.push_back(&root);
    SetSceneOfTree(root, sm.persistent_.get(), [](GameObject& o, Scene* s) { o.scene_ = s; });
}

// Each pass covers all the scenes before the next begins, so an OnDestroy in one can still reach
// objects of another. Neither onUnloaded nor sceneUnloaded is called.
void SceneManager::Shutdown() {
    Lifecycle& lc = Lifecycle::Current();
    for (Scene* s : {active_.get(), persistent_.get(), dormant_.get()}) {
        if (!s) continue;
        s->unloading_ = true;
        lc.DisableTrees(s->roots_);
    }
    for (Scene* s : {active_.get(), persistent_.get(), dormant_.get()}) {
        if (s) lc.DestroyHooksTrees(s->roots_);
    }
    for (Scene* s : {active_.get(), persistent_.get(), dormant_.get()}) {
        if (s) lc.FreeTrees(s->roots_);
    }
    pending_.reset();
}

}  // namespace engine
