#pragma once
// The talent wheel's pointer: it speeds up, turns at full speed for a while, then brakes so that
// it stops exactly on the angle asked for. One step a frame, waits on real time: the wheel turns
// over a paused game.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"
#include "engine/object/Transform.h"

class Spin : public engine::Behaviour {
public:
    struct Def {
        engine::Transform* pointer = nullptr;
        float speed = 1.0f;
        int direction = 1;
        float timeLife = 2.0f;
    };
    void Apply(const Def& def);

    engine::Ref<engine::Transform> pointer;
    float speed = 1.0f;
    // -1 turns the other way.
    int direction = 1;
    // Real seconds at full speed.
    float timeLife = 2.0f;
    bool spining = false;
    // The pointer's angle in whole degrees, 0 to 359, at every change.
    engine::Signal<int> onSpin;
    float angle = 0.0f;

    void Action(float target);
    void Skip();
    void SetAngle(float value);

    void OnDisable() override;

private:
    static engine::Routine IESpin(Spin* self);
    // The unrounded angle the steps add to.
    float current_ = 0.0f;
};
