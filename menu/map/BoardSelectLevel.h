#pragma once
// "BoardSelectLevel": the difficulty of one stage. A level is playable once the stage has as many
// stars as the level's number, so a new stage offers normal only. Play hands the choice to the play
// scene through GameSetup.
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Text;
}
class RewardsList;
class StageLevel;
class StageStar;

class BoardSelectLevel : public engine::Behaviour, public IBoard {
public:
    engine::Ref<StageStar> star;
    engine::Ref<engine::Text> stageText;
    engine::Ref<engine::Text> describeText;
    engine::Ref<RewardsList> rewardsList;
    // Normal, hard, very hard: the level buttons below the board, taken when it is made.
    std::vector<engine::Ref<StageLevel>> stageLevels;
    engine::Ref<StageLevel> stageLevel;
    int stage = 0;

    void Awake() override;
    void OnBegin() override {}
    void OnClose() override {}

    void Setup(int stageNumber);
    // A locked level can be looked at; it leaves the hand-over as it is.
    void SelectLevel(StageLevel* level);
    // A locked level does not start: the highest playable one is selected again.
    void Play();

private:
    void SelectHighestPlayable();
};
