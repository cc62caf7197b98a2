#pragma once
// Target search in a circle: every live, visible object on the target layers within range.
// Subclasses give the centre and the range (as a rule their own position and a range of their
// own); a few also narrow AcceptTarget.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class Base_FindTarget : public engine::Behaviour {
public:
    std::uint32_t layerTarget = 0;

    virtual engine::Vector2 posCheck() const = 0;
    virtual float range() const = 0;
    // In the physics engine's overlap order, one entry per overlapping collider (an object with
    // two colliders is listed twice). The pointers are good for the current call only.
    std::vector<engine::GameObject*> FindTargets() {
        std::vector<engine::GameObject*> targets;
        CollectTargets(targets);
        return targets;
    }
    // The same list into `out` (emptied first), for callers that keep a list between calls. A
    // finder that narrows or orders its list does it here.
    virtual void CollectTargets(std::vector<engine::GameObject*>& out);
    virtual bool AcceptTarget(engine::GameObject* target);

    // Strictly inside: a target exactly at the range is out.
    bool TargetInRange(const engine::GameObject& target) const;
    // Null when nothing is found.
    engine::GameObject* FindTarget();
    engine::GameObject* FindTargetNearest();

protected:
    Base_FindTarget() = default;
    Base_FindTarget(const Base_FindTarget& o) : Behaviour(o), layerTarget(o.layerTarget) {}

private:
    engine::NotCopied<std::vector<engine::Collider2D*>> overlaps_;
    engine::NotCopied<std::vector<engine::GameObject*>> found_;
};
