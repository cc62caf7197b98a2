#pragma once
// Out to a point, easing in, then back to a root that may have moved meanwhile, faster every
// frame: a thrown saw blade that comes back to the hand.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class PointerLerpMovement : public engine::Behaviour {
public:
    struct Def {
        float speed = 1.0f;
    };
    void Apply(const Def& def) { speed = def.speed; }

    float speed = 1.0f;

    // Stops a move under way first.
    void SetDestination(engine::Transform& root, const engine::Vector3& point, std::function<void()> callback = {});

private:
    static engine::Routine IEMove(PointerLerpMovement* self, engine::Ref<engine::Transform> root, engine::Vector3 point,
                                  std::function<void()> callback);
    engine::NotCopied<engine::Coroutine> move_;
};
