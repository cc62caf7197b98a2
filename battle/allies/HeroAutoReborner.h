#pragma once
// The marker a fallen companion leaves; the companion comes back when its time is up.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class HeroAutoReborner : public engine::Behaviour {
public:
    struct Def {
        float timeReborn = 16.0f;
    };
    void Apply(const Def& def) { timeReborn = def.timeReborn; }

    // Scaled seconds.
    float timeReborn = 16.0f;

    void Action(engine::GameObject& companion);

private:
    static engine::Routine IEReborn(HeroAutoReborner* self, engine::Ref<engine::GameObject> companion);
};
