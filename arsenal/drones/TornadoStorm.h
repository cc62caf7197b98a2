#pragma once
// A storm that flies 20 units toward a point, facing its flight, hurts everything on its layers
// that it passes with its one packet and blows it along its way; it goes back to its pool when it
// arrives.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "battle/movement/PointerMovement.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class TornadoStorm : public engine::Behaviour {
public:
    static constexpr float kPush = 500.0f;

    engine::Ref<PointerMovement> pointerMovement;
    std::uint32_t layerTarget = 0;
    Damager damager;

    void Fire(const engine::Vector3& point);
    void DestroyTornado();

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
