#pragma once
// The copy behind Instantiate: reserves every handle of the new tree first, so Ref copies made by
// the components' copy constructors can be remapped into it, then builds the tree.
#include <cstddef>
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
    // A copy's root is what play hangs passing objects under (hit marks, effects taken from a pool
    // under the object they mark), so its child list keeps room for a few beyond the template's own:
    // the first of them does not grow the list mid-play. The objects below the root get exactly
    // their template's count.
    static constexpr std::size_t kSpareRootChildren = 4;
    static GameObject& Build(const GameObject& src, Scene& scene, Transform* parent, std::size_t& next,
                             std::size_t spareChildren);

    static inline std::vector<const GameObject*> objects_;
    static inline std::vector<std::pair<ObjectHandle, ObjectHandle>> map_;
};

}  // namespace engine
