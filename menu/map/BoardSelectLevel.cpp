/*
 * Lets the player choose a level of one stage and writes the choice into GameSetup as it is made,
 * so Play only has to set the mode and load the scene. Awake collects the level buttons, and Setup
 * must follow with a stage number: it marks each button against the stage's stars and then selects
 * the highest playable one. SelectLevel is the single place where the highlight, the rewards, the
 * rules text and the chosen level change together.
 */
#include "menu/map/BoardSelectLevel.h"

#include "core/language/LanguageManager.h"
#include "core/loading/LoadingManager.h"
#include "core/rewards/RewardsList.h"
#include "core/rewards/VictoryReward.h"
#include "core/state/GameDatas.h"
#include "core/state/GameEnums.h"
#include "core/state/GameSetup.h"
#include "core/tables/ResourcesData.h"
#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "menu/map/StageLevel.h"
#include "menu/map/StageStar.h"

#include <algorithm>
#include <string>

using language::LanguageManager;

void BoardSelectLevel::Awake() {
    // Inactive buttons are collected too, so a hidden level still keeps its index.
    stageLevels.clear();
    for (StageLevel* level : gameObject().GetComponentsInChildren<StageLevel>(true)) stageLevels.emplace_back(level);
}

void BoardSelectLevel::Setup(int stageNumber) {
    stage = stageNumber;
    GameSetup::stageSelected = stage;
    const int n = GameDatas::GetStarStage(stage);
    if (StageStar* row = star.Get()) row->Setup(n);
    if (engine::Text* text = stageText.Get()) text->SetText(engine::Format("{0} {1}", LanguageManager::GetText("stage"), stage));
    for (const engine::Ref<StageLevel>& level : stageLevels) {
        if (!level) continue;
        const int l = static_cast<int>(level->gameLevel);
        // Compares the level's number with the stars: -1 below, 0 equal, 1 above. With 1 star,
        // levels 0, 1 and 2 get -1, 0 and 1.
        level->Setup(l < n ? -1 : (l == n ? 0 : 1));
    }
    SelectHighestPlayable();
}

void BoardSelectLevel::SelectHighestPlayable() {
    if (stageLevels.empty()) return;
    const int n = GameDatas::GetStarStage(stage);
    // The star count serves as the index and is held to the last button: with three levels, 0
    // stars gives index 0, while 2 and 3 stars both give index 2. This relies on the buttons being
    // stored in level order.
    const int index = std::clamp(n, 0, static_cast<int>(stageLevels.size()) - 1);
    SelectLevel(stageLevels[static_cast<std::size_t>(index)].Get());
}

void BoardSelectLevel::SelectLevel(StageLevel* level) {
    if (!level) return;
    if (StageLevel* previous = stageLevel.Get()) previous->Selected(false);
    level->Selected(true);
    stageLevel = level;

    if (RewardsList* list = rewardsList.Get()) {
        VictoryReward* reward = ResourcesData::GetVictoryReward(stage);
        // A stage without a reward table gets an empty list, which replaces the gifts of the stage
        // shown before.
        list->Setup(reward ? reward->GetGifts(level->gameLevel) : GiftList{});
    }
    // For a locked level gameLevel keeps its last playable value, although the highlight and texts
    // have moved on.
    if (level->IsActivate()) GameSetup::gameLevel = level->gameLevel;

    if (engine::Text* text = describeText.Get()) {
        std::string rules;
        const int last = static_cast<int>(level->gameLevel);
        // The rules add up: a level lists its own line and those of all lower levels, so level 2
        // shows three lines, with no line break after the last.
        for (int i = 0; i <= last; ++i) {
            const std::string key = "describe_" + ToName(static_cast<GameLevel>(i));
            rules += engine::Format("* {0}{1}", LanguageManager::GetText(key), i < last ? "\n" : "");
        }
        text->SetText(rules);
    }
}

void BoardSelectLevel::Play() {
    StageLevel* level = stageLevel.Get();
    if (level && level->IsActivate()) {
        GameSetup::gameMode = GameMode::normal;
        LoadingManager::LoadScene("GamePlay");
        return;
    }
    SelectHighestPlayable();
}
