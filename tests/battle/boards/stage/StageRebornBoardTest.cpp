// The revive board as laid out for play, around a stage of hero1 with hero3 as another unlocked
// hero, hero4 still locked and hero2 (the summons' table) never listed.
#include <memory>
#include <vector>

#include "battle/boards/BoardReborn.h"
#include "battle/boards/HeroRebornItem.h"
#include "battle/boards/stage/StageBoardsFixture.h"
#include "battle/damage/ObjectInit.h"
#include "battle/hero/Hero_Data.h"
#include "battle/hero/Hero_Immune.h"
#include "battle/hero/Hero_Reborn.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/state/GameDatas.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/heroes/HeroData.h"
#include "engine/assets/Templates.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"

namespace stageboardstest {
namespace {

// Checks who may be revived, at what price and with what effect, by opening the revive board in a
// running stage and pressing its buttons. The constructor publishes four hero tables and a hero
// template, Play() starts the stage, and Fall() opens and fills the board as a death would.
// Choose() then picks a hero cell, and a click or the automatic player answers. Two revival counts
// matter throughout: the all-time one in GameDatas decides whether a revival is free, and the
// run's own in GamePlay_Data drives the counter.
class StageRebornBoardTest : public StageBoardsFixture {
protected:
    StageRebornBoardTest() {
        engine::PhysicsLayerTable layers;
        layers.SetName(1, "Hero");
        layers.SetName(2, "ImmunityEnemy");
        engine::PhysicsWorld::Current()->SetLayerTable(layers);
        // The template registry is static and outlives a test, while this constructor runs for
        // each one, so the template is registered only if it is not there yet.
        if (!engine::Templates::Contains("StageHero")) engine::Templates::Register("StageHero", []() -> GameObject& {
            GameObject& o = GameObject::Create("StageHero");
            o.AddComponent<Hero_Data>();
            o.AddComponent<Hero_Immune>();
            o.AddComponent<Hero_Reborn>();
            o.AddComponent<ObjectInit>();
            return o;
        });
        // This local registry is moved into Resources, but it holds plain pointers: the tables
        // themselves stay owned by the fixture's own list.
        ResourcesData registry;
        for (HeroID id : {HeroID::hero1, HeroID::hero2, HeroID::hero3, HeroID::hero4}) {
            auto& table = tables.emplace_back(std::make_unique<HeroDatabase>());
            table->heroID = id;
            table->source = NamedTemplate("StageHero");
            // True for hero1, hero2 and hero3, so hero4 is the one that stays locked.
            table->unlockAwake = id != HeroID::hero4;
            table->data->maxHp = 1000;
            table->data->maxSkill = 1;
            registry.heroDatabases.push_back(table.get());
        }
        engine::Resources::Add("ResourcesData", std::move(registry));
        GameDatas::SetHeroSelected(HeroID::hero1);
        // Enough for the dearest sequence below, 250 + 500 + 1000 = 1750, so a refused payment
        // cannot be the cause of a failure there.
        GameDatas::SetGem(10000);
        // Only stored here; the loader object comes into being when this callback is called, not
        // in the constructor.
        extra = [] { GameObject::Create("GamePlay_LoadCharacter").AddComponent<GamePlay_LoadCharacter>(); };
    }

    // What the hero's fall does once its pause is over.
    BoardReborn& Fall() {
        // Opening alone does not fill the board; Setup() has to follow before its hero cells,
        // price or chosen item are read.
        auto* board = controller->OpenAndReturnBoard("BoardReborn")->GetComponent<BoardReborn>();
        board->Setup();
        return *board;
    }
    static std::vector<HeroID> Listed(const BoardReborn& board) {
        std::vector<HeroID> ids;
        // Empty and inactive cells are skipped and the order is kept, so the result can be
        // compared with the row as the player sees it.
        for (const auto& cell : board.heroStruct.objs) {
            if (cell && cell->activeSelf()) ids.push_back(cell->GetComponent<HeroRebornItem>()->database->heroID);
        }
        return ids;
    }
    // Clicks the cell's button component directly. If no cell carries the hero nothing is clicked
    // and no error is raised, so callers check the choice afterwards.
    static void Choose(BoardReborn& board, HeroID id) {
        for (const auto& cell : board.heroStruct.objs) {
            if (cell && cell->GetComponent<HeroRebornItem>()->database->heroID == id) {
                cell->GetComponent<engine::Button>()->Click();
            }
        }
    }
    // Needs a board that has been set up, since the chosen item is followed without a null check.
    static HeroID Chosen(const BoardReborn& board) { return board.item->database->heroID; }
    static std::string Price() { return engine::ui::TextOf("Canvas/Boards/BoardReborn/Panel/ButtonReborn").raw; }

    // Held by pointer so that each table keeps its address while the list grows; the published
    // registry refers to those addresses.
    std::vector<std::unique_ptr<HeroDatabase>> tables;
};

TEST_F(StageRebornBoardTest, GemPricesRiseWithEachHerosRevivalsAndTheCounterShowsTheRevivalAtHand) {
    // Two all-time revivals use up the free ones, so each fall below has to be paid in gems.
    GameDatas::SetCountReborn(2);
    Play();
    // The counter follows the run while the price follows the hero: hero3's first revival costs
    // 100 although it is the run's second, and its next one costs 250.
    const struct {
        HeroID hero;
        const char* counter;
        int price;
    } revivals[] = {
        {HeroID::hero1, "Revival 1/3", 250},
        {HeroID::hero3, "Revival 2/3", 100},
        {HeroID::hero3, "Revival 3/3", 250},
    };
    int gems = GameDatas::Gem();
    for (const auto& r : revivals) {
        SCOPED_TRACE(Shown("BoardReborn/Panel/CountReborn"));
        BoardReborn& board = Fall();
        // hero4 is listed although locked; hero2 has a table and is unlocked, yet stays out.
        EXPECT_EQ((Listed(board)), (std::vector<HeroID>{HeroID::hero1, HeroID::hero3, HeroID::hero4}));
        Choose(board, r.hero);
        EXPECT_EQ(Shown("BoardReborn/Panel/CountReborn"), r.counter);
        EXPECT_EQ(board.price(), r.price);
        EXPECT_EQ(Price(), "<sprite name=gem_icon> " + std::to_string(r.price));
        ASSERT_TRUE(Click("BoardReborn/Panel/ButtonReborn"));
        // The running total goes 10000, 9750, 9650, 9400.
        gems -= r.price;
        EXPECT_EQ(GameDatas::Gem(), gems);
        EXPECT_FALSE(Open("BoardReborn"));
        rt.Step();
    }
    // The run counted its own three revivals; the all-time count went on from the 2 set above to
    // 5.
    EXPECT_EQ(GamePlay_Data::CountReborn(), 3);
    EXPECT_EQ(GameDatas::CountReborn(), 5);
}

TEST_F(StageRebornBoardTest, TheStagesOwnHeroPays1000AtItsThirdRevival) {
    GameDatas::SetCountReborn(2);
    Play();
    // Nobody is chosen here: the board opens on the stage's hero, whose price climbs with each of
    // its own revivals.
    for (int price : {250, 500, 1000}) {
        BoardReborn& board = Fall();
        EXPECT_EQ(Chosen(board), HeroID::hero1);
        EXPECT_EQ(board.price(), price);
        ASSERT_TRUE(Click("BoardReborn/Panel/ButtonReborn"));
        rt.Step();
    }
    EXPECT_EQ(Shown("BoardReborn/Panel/CountReborn"), "Revival 3/3");
}

TEST_F(StageRebornBoardTest, TheFirstTwoRevivalsEverAreFreeAndTheVideoComesOnlyAtARunsFirstRevivalAfterThem) {
    UseAds();
    Play();
    // A free revival depends on the all-time count and the video on the run's. The first fall is
    // also a run's first revival but shows no video, because it is free. By the third row two
    // revivals are on record and a new run has begun, so the video appears; the fourth is the same
    // run's second and can only be paid.
    const struct {
        bool newRun;
        bool free;
        bool video;
    } openings[] = {
        {false, true, false},  // a new player's first
        {false, true, false},  // and second
        {true, false, true},   // the next run's first
        {false, false, false},
    };
    for (const auto& o : openings) {
        SCOPED_TRACE("all-time revivals " + std::to_string(GameDatas::CountReborn()));
        if (o.newRun) Play();
        // Read anew for each opening, so the free and video branches can show that nothing was
        // charged.
        const int gems = GameDatas::Gem();
        Fall();
        EXPECT_EQ(Active("BoardReborn/Panel/ButtonFree"), o.free);
        EXPECT_EQ(Active("BoardReborn/Panel/ButtonWatchAds"), o.video);
        if (o.free) {
            ASSERT_TRUE(Click("BoardReborn/Panel/ButtonFree"));
            EXPECT_EQ(GameDatas::Gem(), gems);
        } else if (o.video) {
            ASSERT_TRUE(Click("BoardReborn/Panel/ButtonWatchAds"));
            // The condition turns true when the board has closed, which is how the revival granted
            // for the video shows itself.
            WatchVideo([] { return !Open("BoardReborn"); });
            EXPECT_EQ(GameDatas::Gem(), gems);
        } else {
            ASSERT_TRUE(Click("BoardReborn/Panel/ButtonReborn"));
        }
        EXPECT_FALSE(Open("BoardReborn"));
        rt.Step();
    }
}

TEST_F(StageRebornBoardTest, TheHeroComesBackImmuneForFiveSecondsOfPlay) {
    Play();
    Fall();
    // No all-time count was set, so this is a new player's first revival and the free button is
    // there to press.
    ASSERT_TRUE(Click("BoardReborn/Panel/ButtonFree"));
    // Play must be running again before the seconds are counted, as the immunity is measured in
    // play time.
    EXPECT_EQ(TimeGame::TimeScalePauseGame(), 1.0f);
    // Looked up after the revival, so the checks follow whichever object is the hero by then.
    GameObject* hero = GamePlay_LoadCharacter::Hero();
    ASSERT_NE(hero, nullptr);
    auto* immune = hero->GetComponent<Hero_Immune>();
    EXPECT_TRUE(immune->IsImmunity());
    // 4.9 s is just short of the five; the further 0.2 s makes 5.1 and passes it.
    Seconds(4.9f);
    EXPECT_TRUE(immune->IsImmunity());
    Seconds(0.2f);
    EXPECT_FALSE(immune->IsImmunity());
}

TEST_F(StageRebornBoardTest, ALockedHeroIsRefusedAndGivingUpLosesTheStage) {
    GameDatas::SetCountReborn(2);
    Play();
    BoardReborn& board = Fall();
    // hero3 is chosen first so that a refusal can be told from a reset: had hero4's click fallen
    // back to the default, the board would show hero1 at 250 instead of hero3 at 100.
    Choose(board, HeroID::hero3);
    Choose(board, HeroID::hero4);
    EXPECT_EQ(Chosen(board), HeroID::hero3);
    EXPECT_EQ(board.price(), 100);
    ASSERT_TRUE(Click("BoardReborn/Panel/ButtonCancel"));
    EXPECT_TRUE(GamePlay_Controller::IsEndGame());
    // Giving up ends the game without being counted as a revival.
    EXPECT_EQ(GamePlay_Data::CountReborn(), 0);
}

TEST_F(StageRebornBoardTest, TheAutomaticPlayerTakesTheFreeRevivalPaysWhenItCanAndElseGivesUp) {
    Play();
    Fall();
    ASSERT_TRUE(BoardAnswers::AnswerTop());
    EXPECT_EQ(GamePlay_Data::CountReborn(), 1);
    // Moves the all-time count from 1 to 2, past the free revivals, so the next answer has to deal
    // with a price.
    GameDatas::SetCountReborn(2);
    // The stage's hero is at its second revival: 500.
    GameDatas::SetGem(600);
    rt.Step();
    Fall();
    ASSERT_TRUE(BoardAnswers::AnswerTop());
    // 600 - 500 leaves 100.
    EXPECT_EQ(GameDatas::Gem(), 100);
    rt.Step();
    // The third revival of the stage's hero costs 1000 against the 100 gems left, so the automatic
    // player can only give up.
    Fall();
    ASSERT_TRUE(BoardAnswers::AnswerTop());
    EXPECT_TRUE(GamePlay_Controller::IsEndGame());
}

}  // namespace
}  // namespace stageboardstest
