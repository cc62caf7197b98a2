#pragma once
// One bouncing laser: Setup traces its path off the walls and shows it as a warning; Fire turns
// the path into a burning beam for 4 s.
#include <cstdint>
#include <vector>

#include "battle/damage/Damager.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"

class LaserReflection : public engine::Behaviour {
public:
    static constexpr float kBurn = 4.0f;

    std::uint32_t layerTarget = 0;
    std::uint32_t layerBlock = 0;
    engine::Ref<engine::LineRenderer> lineHint;
    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::EdgeCollider2D> col;
    Damager damager;
    int countReflect = 4;
    std::vector<engine::Vector3> points;
    std::vector<engine::Vector2> pointsV2;

    void Setup(engine::Vector2 direction);
    void Fire();
    void TurnOff();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
