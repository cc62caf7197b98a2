#pragma once
// The straight mover of bullets and thrown things: to a point at a constant speed, optionally
// stopped by blocking colliders on the way. It keeps its goal while switched off and goes on
// when switched on again.
#include <cstdint>
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class PointerMovement : public engine::Behaviour {
public:
    struct Def {
        float speed = 2.0f;
        bool useBlock = false;
        std::uint32_t layerBlock = 0;
    };
    void Apply(const Def& def) {
        speed = def.speed;
        useBlock = def.useBlock;
        layerBlock = def.layerBlock;
    }

    // Units per second of scaled time.
    float speed = 2.0f;
    bool useBlock = false;
    std::uint32_t layerBlock = 0;
    // Every new position, before the object is put there.
    std::function<void(const engine::Vector3&)> next;
    // Toward the goal; zero when the goal was (almost) where the object stood.
    engine::Vector2 direction;
    bool isMove = false;
    engine::Vector3 goal;
    std::function<void()> moveComplete;

    void SetDestination(const engine::Vector3& point, std::function<void()> callBack = {});
    void SetPoint(const engine::Vector3& point, std::function<void()> callback = {}) {
        SetDestination(point, std::move(callback));
    }
    // Without the callback.
    void Stop() { isMove = false; }

    void Update() override;
};
