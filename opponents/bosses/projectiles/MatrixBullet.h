#pragma once
// A growing ring: from a fifth of its size it swells and spins, hurting whatever stays inside it
// on every physics step, and once past six times its size it fades; its template ends it.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "engine/animation/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class MatrixBullet : public engine::Behaviour {
public:
    static constexpr float kStartSize = 0.2f;
    static constexpr float kFadeSize = 6.0f;

    struct Def {
        float speed = 1.0f;
        float speedRotate = 3.0f;
    };
    void Apply(const Def& def) {
        speed = def.speed;
        speedRotate = def.speedRotate;
    }

    // Growth of the scale per second.
    float speed = 1.0f;
    // Tens of degrees per second.
    float speedRotate = 3.0f;
    std::uint32_t layerTarget = 0;
    Damager damager;
    engine::Ref<engine::Animator> anim;
    float size = kStartSize;
    float angle = 0.0f;
    float dirRotate = 1.0f;

    void Fire();

    void Awake() override;
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
};
