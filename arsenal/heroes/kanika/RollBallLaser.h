#pragma once
// A ring of Kanika's that turns about its centre while it is on, pausing while a volley of
// basic lasers is being laid so that the beams leave the emitters where they were aimed.
// RollBallLaserSkill is the skill's ring of balls: the same turning, and each ball's laser
// deals a fixed damage, not scaled by the hero's stats and never critical.
#include <vector>

#include "battle/damage/IObjectDestroyed.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Coroutine.h"

class Kanika_Attack;

class RollBallLaser : public engine::Behaviour, public IObjectDestroyed {
public:
    struct Def {
        Kanika_Attack* attack = nullptr;
        float degreesPerSecond = 250.0f;
    };
    void Apply(const Def& def) {
        attack = def.attack;
        degreesPerSecond = def.degreesPerSecond;
    }

    engine::Ref<Kanika_Attack> attack;
    float degreesPerSecond = 250.0f;
    engine::Coroutine turning;

    void OnEnable() override;
    void OnDisable() override;
    void OnObjectDestroyed() override;

private:
    static engine::Routine IETurn(RollBallLaser* self);
};

class RollBallLaserSkill : public RollBallLaser {
public:
    struct Def {
        Kanika_Attack* attack = nullptr;
        std::vector<engine::GameObject*> ballsList;
        float degreesPerSecond = 250.0f;
        float damage = 2000.0f;
    };
    void Apply(const Def& def) {
        RollBallLaser::Apply({.attack = def.attack, .degreesPerSecond = def.degreesPerSecond});
        ballsList.assign(def.ballsList.begin(), def.ballsList.end());
        damage = def.damage;
    }

    std::vector<engine::Ref<engine::GameObject>> ballsList;
    float damage = 2000.0f;

    void Awake() override;
};
