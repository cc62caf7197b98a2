#pragma once
// Target search by a shape set on the template (a box, a fan, a polygon), taking whatever the
// shape overlaps on the target layers: no life or visibility test, triggers included.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider2D.h"

namespace engine {
class GameObject;
}

class Collider_FindTarget : public engine::Behaviour {
public:
    struct Def {
        engine::Collider2D* col = nullptr;
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) {
        col = def.col;
        layerTarget = def.layerTarget;
    }

    engine::Ref<engine::Collider2D> col;
    std::uint32_t layerTarget = 0;

    // In overlap order; empty without a shape. The pointers are good for the current call only.
    std::vector<engine::GameObject*> FindTargets();
    // The same list into `out` (emptied first), for callers that keep a list between calls.
    void CollectTargets(std::vector<engine::GameObject*>& out);

private:
    engine::NotCopied<std::vector<engine::Collider2D*>> overlaps_;
};
