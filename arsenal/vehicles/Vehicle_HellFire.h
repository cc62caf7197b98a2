#pragma once
// Hell fire: for a while the vehicle's weapon attacks ten times as often. It restarts the
// weapon's loop so the new rhythm applies at once, and ends when the vehicle leaves play.
#include "battle/damage/IObjectDestroyed.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Vehicle_Attack;
class Vehicle_Auto_Attack;

class Vehicle_HellFire : public engine::Behaviour, public IObjectDestroyed {
public:
    bool IsHellFire = false;
    engine::Ref<Vehicle_Auto_Attack> auto_Attack;
    engine::Ref<Vehicle_Attack> attack;

    // A new call restarts the time.
    void HellFire(float time);
    void OnObjectDestroyed() override { IsHellFire = false; }

    void Awake() override;

private:
    static engine::Routine IEHellFire(Vehicle_HellFire* self, float time);
};
