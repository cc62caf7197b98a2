#pragma once
// The freeze gun: a freezing shot at its target on its attack animation's event; the freeze
// lasts the level's time raised by the pet upgrade.
#include "arsenal/vehicles/Vehicle_Attack.h"
#include "engine/assets/Templates.h"

namespace engine {
class Transform;
}

class Vehicle_FreezeGun_Attack : public Vehicle_Attack {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        engine::TemplateRef bulletSource{};
        engine::Transform* posAttack = nullptr;
        engine::Transform* cannon = nullptr;
        std::string stateAttack = "attack";
    };
    void Apply(const Def& def);

    static constexpr float kAim = 15.0f;

    engine::TemplateRef bulletSource{};
    engine::Ref<engine::Transform> posAttack;
    engine::Ref<engine::Transform> cannon;
    float timeFreeze = 0.0f;

    void Attack(engine::GameObject& at) override;
    void Idle() override {}

    void Awake() override;
    void Update() override;

protected:
    void OnLevelData(const VehicleData& record) override;
    void OnEvent() override;
};
