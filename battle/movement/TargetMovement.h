#pragma once
// Homing on a moving transform, turning the object's up axis toward it. Each SetTarget starts its
// own homing; the homings stop when the object is switched off.
#include <cstdint>
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class TargetMovement : public engine::Behaviour {
public:
    struct Def {
        float speed = 0.0f;
        std::uint32_t layerBlock = 0;
        engine::Vector3 offset{};
    };
    void Apply(const Def& def) {
        speed = def.speed;
        layerBlock = def.layerBlock;
        offset = def.offset;
    }

    float speed = 0.0f;
    // Blocking layers, for the owner's own checks: the homing itself is not stopped by anything.
    std::uint32_t layerBlock = 0;
    engine::Vector3 offset;

    void SetTarget(engine::Transform& target, std::function<void()> callback = {});
    void StopAll() { StopAllCoroutines(); }

private:
    static engine::Routine IEHoming(TargetMovement* self, engine::Ref<engine::Transform> target,
                                    std::function<void()> callback);
};
