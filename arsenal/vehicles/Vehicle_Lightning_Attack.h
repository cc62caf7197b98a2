#pragma once
// The lightning vehicle: a beam from its muzzle to its target, which it hurts at once. The beam
// stays through the weapon's wait and goes when the weapon idles, or sooner, by itself, when the
// target is no longer accepted. A beam that switched itself off goes back to the pool and may
// serve another vehicle, so the weapon forgets it then and never switches off a beam not its own.
#include "arsenal/vehicles/Vehicle_Attack.h"
#include "engine/assets/Templates.h"

namespace engine {
class Transform;
}

class Vehicle_Lightning_Attack : public Vehicle_Attack {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        engine::TemplateRef lightningSource{};
        engine::Transform* posAttack = nullptr;
        engine::Transform* cannon = nullptr;
    };
    void Apply(const Def& def);

    static constexpr float kAim = 15.0f;

    engine::TemplateRef lightningSource{};
    engine::Ref<engine::Transform> posAttack;
    engine::Ref<engine::Transform> cannon;
    // The beam shown now.
    engine::Ref<engine::GameObject> lightningObj;

    void Attack(engine::GameObject& at) override;
    void Idle() override;

    void Update() override;
};
