#pragma once
// A saw thrown out to a point and back to the hand that threw it, spinning all the way and
// cutting whatever it passes on its target layers with the one packet it was thrown with. Hits
// do not stop it; it switches itself off when it is back.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class PointerLerpMovement;

class SawBumerang : public engine::Behaviour {
public:
    struct Def {
        engine::TemplateRef hitSource{};
        engine::Transform* root = nullptr;
        float degreesPerSecond = 500.0f;
    };
    void Apply(const Def& def) {
        hitSource = def.hitSource;
        root = def.root;
        degreesPerSecond = def.degreesPerSecond;
    }

    engine::TemplateRef hitSource{};
    // The spinning picture.
    engine::Ref<engine::Transform> root;
    engine::Ref<PointerLerpMovement> movement;
    std::uint32_t layerTarget = 0;
    Damager damager;
    float degreesPerSecond = 500.0f;

    // Out to `point`, then back to `hand` wherever it has gone meanwhile.
    void Fire(engine::Transform& hand, const engine::Vector3& point);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
