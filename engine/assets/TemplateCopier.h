#pragma once
// The copy behind Instantiate: reserves every handle of the new tree first, so Ref copies made by
// the components' copy constructors can be remapped into it, then builds the tree.
#include <utility>
#include <vector>

#include "engine/object/ObjectRegistry.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class Transform;

class TemplateCopier {
public:
    // A detached copy of src placed in `scene` (at the root, or under parent); no hooks run yet.
    static GameObject& Copy(const GameObject& src, Scene& scene, Transform* parent);

private:
    static void Collect(const GameObject& obj);
    static GameObject& Build(const GameObject& src, Scene& scene, Transform* parent, std::size_t& next);

    static inline std::vector<const GameObject*> objects_;
    static inline std::vector<std::pair<ObjectHandle, ObjectHandle>> map_;
};

}  // namespace engine
