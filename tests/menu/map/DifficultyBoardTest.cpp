/*
 * Checks the board on which a stage's difficulty is chosen before play. Stored stars decide which
 * levels are won, playable or locked, so tests write them before OpenStage taps the stage on the
 * map. The choice goes into the static GameSetup fields, and Play then either starts the loading
 * of the play scene or falls back to a playable level.
 */
#include "../support/MenuFixture.h"

#include "core/loading/LoadingManager.h"
#include "core/rewards/RewardsList.h"
#include "core/visual/ImageMaterial.h"

namespace menutest {
namespace {

constexpr const char* kBoard = "Canvas/Boards/BoardSelectLevel/Panel/";
constexpr const char* kLevels[] = {"LevelNormal", "LevelHard", "LevelVeryHard"};

class DifficultyBoardTest : public MenuFixture {
protected:
    void OpenStage(int stage) {
        OpenMenu();
        Tap("Canvas/MenuBar/ButtonMap");
        Tap("Canvas/Tabs/TabMap/Map/Content/Stage" + std::to_string(stage));
        ASSERT_EQ(engine::ui::OpenBoards("Canvas/Boards"), std::vector<std::string>{"BoardSelectLevel"});
    }
    std::string Level(int i) { return std::string(kBoard) + "Levels/" + kLevels[i]; }
    // Returns the index of the marked level, or -1 when none is marked. The scan goes on after a
    // hit so that a second mark is reported.
    int Selected() {
        int selected = -1;
        for (int i = 0; i < 3; ++i) {
            if (Shown(Level(i) + "/Selected")) {
                EXPECT_EQ(selected, -1) << "two levels selected";
                selected = i;
            }
        }
        return selected;
    }
};

TEST_F(DifficultyBoardTest, StarsSelectTheHighestPlayableLevel) {
    struct Case {
        int stars;
        int selected;
        GameLevel level;
    };
    // The selected index equals the star count, held at 2 because there is no fourth level: 3
    // stars still select index 2.
    for (const Case& c : {Case{0, 0, GameLevel::normal}, Case{1, 1, GameLevel::hard}, Case{2, 2, GameLevel::veryhard},
                          Case{3, 2, GameLevel::veryhard}}) {
        GameDatas::SetStageCurrent(2);
        GameDatas::SetStarStage(1, c.stars);
        OpenStage(1);
        EXPECT_EQ(Selected(), c.selected) << c.stars;
        EXPECT_EQ(GameSetup::gameLevel, c.level) << c.stars;
        EXPECT_EQ(GameSetup::stageSelected, 1);
        for (int i = 0; i < 3; ++i) {
            // With 1 star, level 0 is won, level 1 is open but not won, and level 2 is grey
            // because 2 > 1.
            EXPECT_EQ(Shown(Level(i) + "/Won"), i < c.stars) << c.stars << " level " << i;
            // Locked levels are greyed.
            EXPECT_EQ(engine::ui::Find(Level(i) + "/Icon")->GetComponent<ImageMaterial>()->GetFloat("_EffectAmount"),
                      i > c.stars ? 1.0f : 0.0f)
                << c.stars << " level " << i;
        }
        EXPECT_EQ(Text(std::string(kBoard) + "Title"), Say("stage") + " 1");
    }
}

TEST_F(DifficultyBoardTest, ALockedLevelShowsItsRewardsAndRulesButPlayReselects) {
    OpenStage(1);
    // Stage 1 has no stars here, so level 2 is locked. The tap moves the mark on screen, but the
    // level handed to play stays normal.
    Tap(Level(2));
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(GameSetup::gameLevel, GameLevel::normal);
    EXPECT_EQ(engine::ui::TextOf(std::string(kBoard) + "Describe").raw,
              "* " + Say("describe_normal") + "\n* " + Say("describe_hard") + "\n* " + Say("describe_veryhard"));
    auto* rewards = engine::ui::Find(std::string(kBoard) + "Rewards")->GetComponent<RewardsList>();
    EXPECT_EQ(rewards->pools.size(), 1u);
    Tap(Level(1));
    EXPECT_EQ(rewards->pools.size(), 2u);

    // Level 1 is locked as well, so Play moves the mark back to level 0. The steps that follow
    // give a load time to change the scene, and none may.
    Tap(std::string(kBoard) + "ButtonPlay");
    EXPECT_EQ(Selected(), 0);
    rt.Step(120);
    EXPECT_EQ(ActiveScene(), "GameMenu");
}

TEST_F(DifficultyBoardTest, PlayHandsTheChoiceOverAndLoadsPlayThroughTheLoadingScreen) {
    GameDatas::SetStageCurrent(4);
    GameDatas::SetStarStage(3, 1);
    // Cleared first, so that finding normal afterwards shows it was set on the way to play.
    GameSetup::gameMode = GameMode::none;
    OpenStage(3);
    Tap(std::string(kBoard) + "ButtonPlay");
    EXPECT_EQ(GameSetup::stageSelected, 3);
    EXPECT_EQ(GameSetup::gameLevel, GameLevel::hard);
    EXPECT_EQ(GameSetup::gameMode, GameMode::normal);
    ASSERT_TRUE(LoadingManager::Instance);
    EXPECT_TRUE(LoadingManager::Instance->isLoading());
    // Loading takes several steps: the menu scene is still active right after the tap, and the
    // play scene must arrive within 600 steps.
    EXPECT_EQ(ActiveScene(), "GameMenu");
    ASSERT_TRUE(rt.StepUntil([this] { return ActiveScene() == "GamePlay"; }, 600));
    EXPECT_NE(engine::ui::Find("PlayMarker"), nullptr);
}

}  // namespace
}  // namespace menutest
