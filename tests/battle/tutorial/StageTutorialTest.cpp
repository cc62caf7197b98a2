// The first-stage tutorial in a play scene with the stage boards, an interface camera of
// orthographic size 12 over a 1080 x 1920 screen (80 pixels a unit), the joystick resting at the
// origin and the hero's skill button.
#include <string>
#include <vector>

#include "battle/boards/stage/StageBoardsFixture.h"
#include "battle/loading/SkillLoader.h"
#include "battle/movement/Joystick.h"
#include "battle/tutorial/GamePlayTutorial_Stage.h"
#include "battle/tutorial/Hand.h"
#include "battle/boards/BoardSelectTalent.h"
#include "battle/boards/TalentElement.h"
#include "content/play/PlayBoards.h"
#include "content/play/TutorialPopups.h"
#include "engine/ui/UiDriver.h"
#include "core/ui/Description.h"
#include "engine/physics/LayerMask.h"
#include "engine/object/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace stageboardstest {
namespace {

using engine::Vector2;
using engine::Vector3;

// Adds to the stage boards what the tutorial works with: a camera, a joystick, a skill button, the
// popups and the tutorial itself. The objects are made during the scene build, so the pointers are
// valid after Play() and change with each one.
class StageTutorialTest : public StageBoardsFixture {
protected:
    StageTutorialTest() {
        extra = [this] {
            const int ui = engine::LayerMask::NameToLayer("UI");
            GameObject& cam = GameObject::Create("UICamera");
            cam.transform().SetPosition({0, 0, -10});
            auto& camera = cam.AddComponent<engine::Camera>({.id = "ui", .orthographicSize = 12});
            canvasObj->GetComponent<engine::Canvas>()->worldCamera = &camera;
            canvasObj->AddComponent<engine::GraphicRaycaster>();
            // Read while the scene is built, so a test has to clear the flag before Play().
            if (withJoystick) {
                GameObject& stick = Rect("Joystick", *canvasObj);
                stick.SetLayer(ui);
                stick.AddComponent<engine::ui::Image>();
                GameObject& knob = Rect("Handler", stick);
                GameObject& arrow = Rect("Arrow", stick);
                stick.AddComponent<Joystick>({.handler = &knob.transform(), .arrow = &arrow.transform(),
                                              .layerBlock = engine::LayerMask::GetMask("UI")});
            }
            GameObject& skill = Rect("ButtonSkill", *canvasObj);
            skill.AddComponent<engine::ui::Image>();
            loader = &skill.AddComponent<SkillLoader>();
            // Lets the button pass this check at any time, which leaves the charges given to Setup
            // as what the skill test varies.
            loader->condition = [] { return true; };
            GameObject& popups = Rect("Popups", *canvasObj);
            content::play::BuildTutorialPopups(popups);
            popups.AddComponent<Popup_UIs>();
            content::play::BuildTutorial(*canvasObj);
            // The argument includes inactive objects in the search, so the tutorial is found even
            // if it starts hidden.
            tutorial = canvasObj->GetComponentInChildren<GamePlayTutorial_Stage>(true);
            tutorial->buttonSkillHero = &skill;
        };
    }

    Hand& hand() { return *tutorial->hand; }
    bool HandShown() { return tutorial->hand->gameObject().activeInHierarchy(); }
    // The screen centre is (540, 960), and 1920 pixels over a height of 24 units give 80 a unit.
    // World (0, -11) becomes (540, 80).
    static Vector2 Screen(Vector2 world) { return Vector2(540, 960) + world * 80.0f; }
    // Presses at the start, then drags in five equal moves with a frame after each, so the stick
    // sees a movement and not a jump. From (0, -11) to (1.5, -9) the first move reaches (0.3,
    // -10.6). The finger is not lifted at the end.
    void Steer(Vector2 from, Vector2 to) {
        rt.input().InjectTouchDown(1, Screen(from));
        rt.Step();
        for (int i = 1; i <= 5; ++i) {
            rt.input().InjectTouchMove(1, Screen(from + (to - from) * (static_cast<float>(i) / 5.0f)));
            rt.Step();
        }
    }

    bool withJoystick = true;
    SkillLoader* loader = nullptr;
    GamePlayTutorial_Stage* tutorial = nullptr;
};

TEST_F(StageTutorialTest, ShowsOnStageOneOfTheNormalModeAtEveryDifficultyAndNowhereElse) {
    const struct {
        int stage;
        GameMode mode;
        GameLevel level;
        bool shown;
    } cases[] = {
        {1, GameMode::normal, GameLevel::normal, true},  {1, GameMode::normal, GameLevel::hard, true},
        {1, GameMode::normal, GameLevel::veryhard, true}, {2, GameMode::normal, GameLevel::normal, false},
        {1, GameMode::arena, GameLevel::normal, false},   {1, GameMode::tryHero, GameLevel::normal, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " mode " + std::to_string(static_cast<int>(c.mode)) +
                     " level " + std::to_string(static_cast<int>(c.level)));
        GameSetup::stageSelected = c.stage;
        GameSetup::gameMode = c.mode;
        GameSetup::gameLevel = c.level;
        Play();
        // The rules of a harder stage come first; the tutorial waits for them to be read.
        if (Open("BoardDescribeLevel")) {
            // Closes the rules board. While it is up the tutorial does not start, and the checks
            // below would come too early.
            ASSERT_TRUE(BoardAnswers::AnswerTop());
        }
        // The tutorial hides the stick before the hero speaks. Where it does not run, the stick is
        // there from the start.
        EXPECT_EQ(Joystick::Instance->gameObject().activeSelf(), !c.shown);
        // Long enough for the opening delay to pass and the hero's line to appear. The same wait
        // shows that nothing appears in the other cases.
        Seconds(3.5f);
        EXPECT_EQ(Open("BoardHeroTalking"), c.shown);
        EXPECT_EQ(HandShown(), c.shown);
    }
}

TEST_F(StageTutorialTest, TheHeroTalksOverPausedPlayUntilTheFirstMovement) {
    Play();
    Seconds(3.5f);
    ASSERT_TRUE(Open("BoardHeroTalking"));
    // The stick is back by the time the hero talks, because moving it is what ends the line.
    EXPECT_TRUE(Joystick::Instance->gameObject().activeSelf());
    EXPECT_TRUE(hand().panel->activeSelf());
    // However long the line has been on show.
    Seconds(5);
    EXPECT_TRUE(Open("BoardHeroTalking"));
    EXPECT_EQ(TimeGame::TimeScalePauseGame(), 0.0f);

    // Below the talk panel, which now sits on the interface layer the stick keeps clear of.
    Steer({0, -11}, {1.5f, -9});
    EXPECT_FALSE(Open("BoardHeroTalking"));
    // The first movement closes the talk, lets play go on and hides the hand together.
    EXPECT_EQ(TimeGame::TimeScalePauseGame(), 1.0f);
    EXPECT_FALSE(HandShown());
}

TEST_F(StageTutorialTest, TheSkillHintFreezesPlayUntilTheSkillIsUsedAndIsSkippedWithoutACharge) {
    for (int charges : {0, 2}) {
        SCOPED_TRACE(std::to_string(charges) + " charges");
        // Without a joystick the hero's first line closes at once, so play runs on to the hint.
        withJoystick = false;
        Play();
        // The charges are set after Play(), as the loader is created with the scene.
        loader->Setup("", charges, 1000.0f);
        // Just short of the hint, so tutorial time still runs. The extra second below passes the
        // moment at which it appears.
        Seconds(93.5f);
        EXPECT_EQ(TimeGame::TimeTutorial(), 1.0f);
        Seconds(1);
        if (charges == 0) {
            // With no charge the player could not use the skill, and a freeze that waits for it
            // would not end.
            EXPECT_EQ(TimeGame::TimeTutorial(), 1.0f);
            EXPECT_FALSE(HandShown());
            continue;
        }
        // The hint holds play through the tutorial factor, which is separate from the pause factor
        // that boards use.
        EXPECT_EQ(TimeGame::TimeTutorial(), 0.0f);
        ASSERT_TRUE(HandShown());
        const Vector3 at = hand().transform().position();
        const Vector3 button = loader->transform().position();
        // The tolerance of 0.001 units is 0.08 of a pixel at 80 pixels a unit.
        EXPECT_NEAR(at.x, button.x, 1e-3f);
        EXPECT_NEAR(at.y, button.y, 1e-3f);
        // The freeze waits for the skill and does not run out after a while.
        Seconds(3);
        EXPECT_EQ(TimeGame::TimeTutorial(), 0.0f);
        loader->Select();
        // The tutorial notices the use on the following frame, so the factor and the hand are
        // checked after it.
        rt.Step();
        EXPECT_EQ(TimeGame::TimeTutorial(), 1.0f);
        EXPECT_FALSE(HandShown());
    }
}

TEST_F(StageTutorialTest, TheFirstOfferIsMagnetMagneticAndSawBladeWithTheHintOnTheMiddleSlot) {
    // Set before Play() so that the scene is built with the real talent boards, whose slots and
    // buttons this test needs.
    moreBoards = [](GameObject& boards) { content::play::BuildTalentBoards(boards); };
    // Another stage, so only this sequence runs.
    GameSetup::stageSelected = 2;
    Play();
    // Started before the board opens, so the sequence is already waiting when the offer is dealt
    // and can settle its three talents.
    tutorial->StartCoroutine(GamePlayTutorial_Stage::IEFirstTalent(tutorial));
    GameObject* opened = controller->OpenAndReturnBoard("BoardSelectTalent");
    ASSERT_NE(opened, nullptr);
    auto* offer = opened->GetComponent<BoardSelectTalent>();
    ASSERT_NE(offer, nullptr);
    rt.Step();
    std::vector<TalentID> dealt;
    // Slots are read in order, so the list checks the place of each talent as well as the choice.
    // Index 1 is the middle slot.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(offer->GetElement(i), nullptr);
        dealt.push_back(offer->GetElement(i)->talentID);
    }
    EXPECT_EQ(dealt, (std::vector<TalentID>{TalentID::magnet, TalentID::magnetic, TalentID::sawBlade}));

    // The experience bar is explained first, and the hint waits until its bubble is closed.
    Seconds(1.5f);
    ASSERT_TRUE(Popup_UIs::IsPopupOpening("DescriptionExp"));
    EXPECT_NE(engine::ui::TextOf("Canvas/Popups/DescriptionExp").raw.find("diamonds"), std::string::npos);
    EXPECT_FALSE(HandShown());
    // A press at the screen centre, with another finger id than Steer uses, closes the bubble. No
    // frame runs between the release and the check that it is gone.
    rt.input().InjectTouchDown(2, {540, 960});
    rt.Step();
    rt.input().InjectTouchUp(2, {540, 960});
    ASSERT_FALSE(Popup_UIs::IsPopupOpening("DescriptionExp"));
    // The hand comes up some time after the bubble closes, not on the same frame.
    Seconds(1.0f);
    ASSERT_TRUE(HandShown());
    const Vector3 select = offer->GetElement(1)->ButtonSelect()->transform().position();
    EXPECT_NEAR(hand().transform().position().x, select.x, 1e-3f);
    EXPECT_NEAR(hand().transform().position().y, select.y, 1e-3f);
    // While the hint is up, the middle slot has a canvas of its own, which lets it be sorted apart
    // from its neighbours.
    EXPECT_NE(offer->GetElement(1)->gameObject().GetComponent<engine::Canvas>(), nullptr);

    // Picks the middle slot directly. The next frame records the choice and takes the hand away
    // from the slot.
    offer->GetElement(1)->Select();
    rt.Step();
    ASSERT_TRUE(offer->hasSelected());
    EXPECT_EQ(offer->itemsSelected.front()->talentID, TalentID::magnetic);
    EXPECT_FALSE(HandShown());
    // The continue button and the hand over it appear after a delay, as the second step of the
    // hint.
    Seconds(1);
    GameObject& next = offer->ButtonContinue()->gameObject();
    ASSERT_TRUE(next.activeInHierarchy());
    ASSERT_TRUE(HandShown());
    EXPECT_NEAR(hand().transform().position().x, next.transform().position().x, 1e-3f);
    EXPECT_NEAR(hand().transform().position().y, next.transform().position().y, 1e-3f);
    // Hiding the button is enough to end the hint: the sequence watches whether it is active, and
    // the hand goes on the next frame.
    next.SetActive(false);
    rt.Step();
    EXPECT_FALSE(HandShown());
}

}  // namespace
}  // namespace stageboardstest
