#pragma once
// The magnet car: whenever its object is active it counts down its own cool-down and then pulls,
// on its animation's event, every experience gem on the field to the hero. The template keeps
// the object off while the car is only parked, so a parked magnet pulls nothing.
#include <string>

#include "core/tables/vehicles/VehicleData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class SkeletonAnimator;
}

class Vehicle_MagnetAttack : public engine::Behaviour {
public:
    struct Def {
        std::string stateAttack = "attack";
        VehicleMagnetData _vehicleMagnetData{};
    };
    void Apply(const Def& def) {
        stateAttack = def.stateAttack;
        _vehicleMagnetData = def._vehicleMagnetData;
    }

    std::string stateAttack = "attack";
    VehicleMagnetData _vehicleMagnetData{};
    float _timeCoolingDown = 0.0f;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;

    void Attack();
    // The pull itself: what the animation's event calls.
    void Pull();

    void Awake() override;
    void Update() override;
};
