#pragma once
// What the animal vehicles share: they strike around themselves rather than at their target. The
// aiming loop only starts their attack animation; the strike comes on its event, and only while
// a hero is in play. Their search for what stands around them is the range finder beside them.
#include "arsenal/kit/Magnetic_FindTarget.h"
#include "arsenal/vehicles/Vehicle_Attack.h"

class Vehicle_AnimalAttack : public Vehicle_Attack {
public:
    engine::Ref<Magnetic_FindTarget> findTarget;
    // The effect object the attack hides (the ring or the hit mark); may be none.
    engine::Ref<engine::GameObject> circleCollider;

    void Attack(engine::GameObject& at) override;
    void Idle() override {}

    void Awake() override;

protected:
    Vehicle_AnimalAttack() = default;
    void OnEvent() override;
    virtual void Strike() = 0;
};
