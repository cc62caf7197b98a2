#pragma once
// The defeat board. For now only what the stage controller fills; showing it comes with the
// end-of-stage boards.
#include "core/state/GameEnums.h"
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"

class BoardDefeat : public engine::Behaviour, public IBoard {
public:
    struct Info {
        GameLevel gameLevel = GameLevel::normal;
        int level = 0;
        int expCurrent = 0;
        int expPlus = 0;
        int goldEarned = 0;
    };

    Info DefeatInfo;

    void OnClose() override {}
    void OnBegin() override {}
    virtual void Setup() {}
};
