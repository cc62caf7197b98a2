#pragma once
// The machine gun: a bullet at its target on its attack animation's event, the barrel easing
// toward the target. When it fires more than once a second the animation plays that much faster.
#include "arsenal/vehicles/Vehicle_Attack.h"
#include "engine/assets/Templates.h"

namespace engine {
class Transform;
}

class Vehicle_MachineGun_Attack : public Vehicle_Attack {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        engine::TemplateRef bulletSource{};
        engine::Transform* posAttack = nullptr;
        engine::Transform* cannon = nullptr;
        std::string stateAttack = "attack";
    };
    void Apply(const Def& def);

    static constexpr float kAim = 5.0f;

    engine::TemplateRef bulletSource{};
    engine::Ref<engine::Transform> posAttack;
    engine::Ref<engine::Transform> cannon;

    void Attack(engine::GameObject& at) override;
    void Idle() override {}

    void Awake() override;
    void Update() override;

protected:
    void OnEvent() override;
};
