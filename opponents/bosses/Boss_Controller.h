#pragma once
// The boss brain: after its entrance delay it keeps choosing one of its moves at random, never the
// same one twice in a row while another is free, and waits as long as the move asks.
#include <vector>

#include "battle/damage/Base_Data.h"
#include "battle/damage/IObjectDestroyed.h"
#include "battle/damage/IObjectInit.h"
#include "battle/damage/IVisible.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

class Boss_Controller : public engine::Behaviour, public IObjectInit, public IObjectDestroyed, public IVisible {
public:
    struct Def {
        float timeDelay = 2.0f;
    };
    void Apply(const Def& def) { timeDelay = def.timeDelay; }

    // Seconds after set-up in which the boss is no target and does nothing.
    float timeDelay = 2.0f;
    engine::Ref<Base_Data> data;
    // Kept across the lives of a pooled boss, so a new life does not open with the last move.
    engine::Ref<engine::Component> actionCurrent;
    bool visible = false;
    // Written by the wave spawner, the splitting and the cloning boss; read for the drops.
    bool isLast = false;

    void Awake() override;
    void OnObjectInited() override;
    void OnObjectDestroyed() override;
    bool IsVisible() const override { return visible; }

    // The moves of this object, in component order.
    std::vector<IBossAction*> Actions() const;

private:
    engine::Routine IEAction();

    engine::NotCopied<std::vector<engine::Ref<engine::Component>>> actions_;
};
