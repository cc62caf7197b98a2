#pragma once
// The base of the vehicle weapons that act without a target (heal, shield): from hitching on,
// they act and wait their rhythm, ten times faster in hell fire.
#include <string>

#include "battle/damage/IObjectInit.h"
#include "core/tables/vehicles/VehicleData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Vehicle_HellFire;

namespace engine {
class SkeletonAnimator;
}

class Vehicle_Auto_Attack : public engine::Behaviour, public IObjectInit {
public:
    VehicleAutoFields data;
    engine::Ref<Vehicle_HellFire> hellFire;
    std::string stateAttack = "attack";
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;

    void OnObjectInited() override;
    // The shared animated step; the effect comes on its event.
    virtual void Attack();
    float timeAttack() const;

    void Awake() override;

protected:
    Vehicle_Auto_Attack() = default;
    virtual void OnLevelData(const VehicleData& record) { (void)record; }
    virtual void OnEvent() {}

private:
    static engine::Routine IEAttack(Vehicle_Auto_Attack* self);
};
