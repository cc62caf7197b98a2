#pragma once
// A counted shield: every Shield call adds one for its own time, so overlapping shields stack and
// the fighter stays shielded until the last one runs out. Runs on scaled time: a paused game
// keeps the shield up.
#include "battle/damage/IObjectDestroyed.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Base_Shield : public engine::Behaviour, public IObjectDestroyed {
public:
    struct Def {
        engine::GameObject* shieldObj = nullptr;
    };
    void Apply(const Def& def) { shieldObj = def.shieldObj; }

    // The visible shield; may be left unset.
    engine::Ref<engine::GameObject> shieldObj;
    int count = 0;

    bool IsShield() const { return count > 0; }
    void Shield(float time);

    void OnObjectDestroyed() override;
    // The timers die with the object's activity, so the count must too: a copy switched off while
    // shielded would otherwise come back from its pool shielded for ever.
    void OnDisable() override;

private:
    void Reset();
    static engine::Routine IEShield(Base_Shield* self, float time);
};
