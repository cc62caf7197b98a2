#pragma once
// A set of root objects with their subtrees. Besides the loaded scene there are two special
// ones: the persistent set (DontDestroyOnLoad) and the dormant set that holds template
// prototypes, which runs no hooks and is never searched.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    enum class Kind { Loaded, Persistent, Dormant };

    Scene(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    bool IsPersistent() const { return kind_ == Kind::Persistent; }
    bool IsDormant() const { return kind_ == Kind::Dormant; }
    // True while its objects are being disabled and destroyed by a load.
    bool IsUnloading() const { return unloading_; }
    // True while its builder runs: objects made then get their hooks after the builder.
    bool IsBuilding() const { return building_; }
    // Whether objects in it may receive lifecycle hooks now.
    bool AllowsHooks() const { return kind_ != Kind::Dormant && !unloading_ && !building_; }

    const std::vector<GameObject*>& roots() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;
    friend class TemplateCopier;

    std::string name_;
    Kind kind_;
    bool unloading_ = false;
    bool building_ = false;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
