#pragma once
// A freezing shot: it flies 20 units and waits there, freezing and pushing every target it
// passes, until its life of 4 seconds is over.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/movement/PointerMovement.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class BulletFreeze : public engine::Behaviour, public IDamageable {
public:
    static constexpr float kLife = 4.0f;

    Damager damager;
    std::uint32_t layerTarget = 0;
    float timeFreeze = 0.0f;
    // Shown where the shot ends; none shows nothing.
    engine::TemplateRef explosiveSource;
    float timeSpend = kLife;
    engine::Ref<PointerMovement> movement;

    void Fire(const engine::Vector3& point);
    // It cannot be shot down.
    void TakeDamage(Damager*) override {}

    void Awake() override;
    void OnEnable() override { timeSpend = kLife; }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
