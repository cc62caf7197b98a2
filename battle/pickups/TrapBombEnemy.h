#pragma once
// A bomb lying on the field: the first touch by something on its mask sets off the bomb pickup's
// screen blast, and the trap is gone.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

class TrapBombEnemy : public engine::Behaviour {
public:
    std::uint32_t layerTarget = 0;
    engine::Ref<engine::Camera> camView;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
