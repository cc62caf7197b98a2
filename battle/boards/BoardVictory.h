#pragma once
// The victory board: the difficulty won, the gold banked, the stage's rewards (already granted by
// the stage controller), the player's experience filling up, and the ways on: home, the same
// stage again, the next stage, and the rewards once more for a video.
#include <memory>
#include <vector>

#include "battle/boards/StageExpBar.h"
#include "core/rewards/Gift.h"
#include "core/state/GameEnums.h"
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Coroutine.h"
#include "engine/ui/Text.h"

class ImageUI;
class RewardsList;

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

    engine::Ref<ImageUI> levelIcon;
    StageExpBar exp;
    engine::Ref<engine::Text> goldEarnedText;
    engine::Ref<engine::Text> stageText;
    engine::Ref<RewardsList> rewardsList;
    engine::Ref<engine::GameObject> buttonAds;
    engine::Ref<engine::GameObject> claimedAds;

    void OnClose() override {}
    void OnBegin() override {}
    virtual void Setup();
    // The experience filling up; the board's presentation decides when.
    void LevelUp();
    void ClaimByAds();
    void Home();
    void PlayAgain();
    void Next();

    // The experience is still filling.
    bool leveling() const { return leveling_->IsRunning(); }

private:
    void ShowRewards();
    void Claimed();

    engine::NotCopied<engine::Coroutine> leveling_;
    bool claimed_ = false;
};
