#pragma once
// The cat: it turns to its target and swipes a hit box in front of it. Its target comes from two
// searches, the aiming loop's and the range finder beside it, so one stands in for the other.
#include "arsenal/kit/Magnetic_FindTarget.h"
#include "arsenal/vehicles/Vehicle_Attack.h"

class VehicleCatBoxDamge;

class VehicleCatAttack : public Vehicle_Attack {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        VehicleCatBoxDamge* hitBox = nullptr;
        engine::SkeletonAnimator* skeletonAnimation = nullptr;
        std::string stateAttack = "attack";
    };
    void Apply(const Def& def);

    static constexpr int kTrack = 1;

    engine::Ref<VehicleCatBoxDamge> hitBox;
    engine::Ref<Magnetic_FindTarget> findTarget;

    void Attack(engine::GameObject& at) override;
    void Idle() override {}

    void Start() override;
    void Update() override;

protected:
    void OnEvent() override;
};
