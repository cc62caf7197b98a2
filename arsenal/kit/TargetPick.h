#pragma once
// Which target an attacker takes. A finder lists every accepted target in its circle; an attacker
// keeps the one it has while its finder still accepts it and otherwise picks again, at random
// unless it wants the nearest. "On screen" means strictly inside the play camera's view: a point
// exactly on the edge is off screen.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

class Base_FindTarget;

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

class TargetPick {
public:
    // The kept target, or a random new one, or null; `target` is updated.
    static engine::GameObject* KeepOrRandom(engine::Ref<engine::GameObject>& target, Base_FindTarget& finder);
    // The kept target, or the accepted one nearest to `from` (not to the finder), or null.
    static engine::GameObject* KeepOrNearest(engine::Ref<engine::GameObject>& target, Base_FindTarget& finder,
                                             const engine::Vector2& from);
    static engine::GameObject* Nearest(const std::vector<engine::GameObject*>& targets, const engine::Vector2& from);
    // Nearest first by planar distance from `from`.
    static void SortByDistance(std::vector<engine::GameObject*>& targets, const engine::Vector2& from);
    // One entry per object, in first-found order: an enemy with two colliders is one target.
    static void Unique(std::vector<engine::GameObject*>& targets);
    // Where the hero in play stands; the root of `fallback` outside a stage.
    static engine::Vector3 HeroPosition(const engine::Transform& fallback);
};

// The visible rectangle of an orthographic camera: half height its size, half width that times
// the aspect of its pixels.
struct ViewRect {
    engine::Vector2 centre;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;

    // Empty (nothing inside) without a camera or with no pixels.
    static ViewRect Of(const engine::Camera* camera);
    bool Inside(const engine::Vector3& point) const;
    bool Empty() const { return halfWidth <= 0.0f || halfHeight <= 0.0f; }
};
