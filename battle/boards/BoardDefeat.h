#pragma once
// The defeat board: the difficulty lost, the gold banked anyway, the experience filling up at
// once, and the ways on: the menu or the same stage again.
#include "battle/boards/StageExpBar.h"
#include "core/state/GameEnums.h"
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Coroutine.h"
#include "engine/ui/Text.h"

class ImageUI;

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

    engine::Ref<ImageUI> levelIcon;
    StageExpBar exp;
    engine::Ref<engine::Text> goldEarnedText;

    void OnClose() override {}
    void OnBegin() override {}
    virtual void Setup();
    void Continue();
    void PlayAgain();

    // The experience is still filling.
    bool leveling() const { return leveling_->IsRunning(); }

private:
    engine::NotCopied<engine::Coroutine> leveling_;
};
