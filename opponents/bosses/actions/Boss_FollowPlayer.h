#pragma once
// The shared chase: the boss's motor runs after the hero for 5 s, then stops. The contact attack
// does the hurting.
#include "battle/enemy/Enemy_Motor.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

class Boss_FollowPlayer : public engine::Behaviour, public IBossAction {
public:
    static constexpr float kChase = 5.0f;

    engine::Ref<Enemy_Motor> motor;

    bool CanAction() override { return true; }
    // An earlier chase is not stopped: its end stops the motor even under a newer chase.
    float Action() override;
    void Awake() override { motor = GetComponent<Enemy_Motor>(); }

private:
    engine::Routine IEAction();
};
