#pragma once
// The victory board. For now only what the stage controller fills; showing it comes with the
// end-of-stage boards.
#include <memory>
#include <vector>

#include "core/rewards/Gift.h"
#include "core/state/GameEnums.h"
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"

class BoardVictory : public engine::Behaviour, public IBoard {
public:
    struct Info {
        GameLevel gameLevel = GameLevel::normal;
        // What this victory is worth, whatever the stage held before.
        int countStar = 0;
        // The player's level and experience before the stage's experience.
        int level = 0;
        int expCurrent = 0;
        int expPlus = 0;
        int goldEarned = 0;
        // Already granted. Shared, so the board stays a component that templates can copy.
        std::vector<std::shared_ptr<Gift>> gifts;
    };

    Info VictoryInfo;

    void OnClose() override {}
    void OnBegin() override {}
    virtual void Setup() {}
};
