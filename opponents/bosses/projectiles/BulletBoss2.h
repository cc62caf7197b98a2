#pragma once
// The second boss's straight bullet: it passes through what it hurts, and is taken away at a
// blocking collider or at the end of its flight. It cannot be shot down.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "battle/movement/PointerMovement.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider2D.h"

class BulletBoss2 : public engine::Behaviour {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    engine::Ref<PointerMovement> pointerMovement;
    engine::Ref<engine::Collider2D> col;
    std::uint32_t layerTarget = 0;
    Damager damager;

    void Fire(const engine::Vector3& point);
    // Sinks out of sight and goes back to its pool 2 s later. Its collider goes off at once: the
    // sinking is only a depth the plane's physics never sees, and a hero walking into the
    // hidden bullet would still be hurt and pushed. The next Fire brings it back.
    void DestroyBullet();

    void Awake() override;
    void OnEnable() override { destroyed_ = false; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    // A bullet already taken away hurts nothing more on its way out of sight.
    bool destroyed_ = false;
};
