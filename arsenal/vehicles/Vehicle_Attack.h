#pragma once
// The base of the vehicle weapons that aim: from hitching on, it keeps a random target within its
// level's range while its search still accepts it, attacks it and waits its rhythm, then goes
// idle for a moment; with no target it looks again every 0.2 s and never goes idle. Hell fire
// makes the rhythm ten times faster. Packets carry the level's damage raised by the pet upgrade.
#include <string>

#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"
#include "battle/damage/IObjectInit.h"
#include "core/tables/vehicles/VehicleData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Vehicle_HellFire;

namespace engine {
class SkeletonAnimator;
}

class Vehicle_Attack : public Base_FindTarget, public IObjectInit {
public:
    static constexpr float kLookAgain = 0.2f;
    static constexpr float kHellFireRate = 0.1f;

    engine::Ref<engine::GameObject> target;
    // The level's stats, read when the vehicle is made.
    VehicleRangeFields data;
    engine::Ref<Vehicle_HellFire> hellFire;
    std::string stateAttack = "attack";
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;

    engine::Vector2 posCheck() const override;
    float range() const override { return data.range; }

    // Stops the weapon's sequences and starts its loop; the target it has stays.
    void OnObjectInited() override;
    virtual void Attack(engine::GameObject& at) = 0;
    virtual void Idle() = 0;

    float timeAttack() const;
    float damage() const { return data.damage; }
    Damager damager();

    void Awake() override;

protected:
    Vehicle_Attack() = default;
    // The rest of a kind's own level record.
    virtual void OnLevelData(const VehicleData& record) { (void)record; }
    // The kinds that animate: the attack animation on track 2, its event calling `OnEvent`.
    void ListenAttack();
    virtual void OnEvent() {}

private:
    static engine::Routine IEAttack(Vehicle_Attack* self);
};
