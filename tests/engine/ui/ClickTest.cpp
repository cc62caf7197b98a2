/*
 * Exercises a button on a canvas by three routes: ui::Click with a path, touches through the
 * fixture's Press, MoveTo, Lift and Tap, and events injected into the runtime's input queue. SetUp
 * builds the canvas, board and button and adds a listener that counts clicks, which is how most
 * tests see whether a click arrived. Other checks follow which pointers the UI claims, how the
 * button's tint follows its state, and which boards count as open.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDriver.h"
#include "UiFixture.h"

namespace enginetest {
namespace {

class ClickTest : public UiFixture {
public:
    // The table test calls this again for each row. It replaces all three pointers but leaves
    // clicks alone, so a caller that wants a new count resets it.
    void SetUp() override {
        canvas = &MakeCanvas();
        board = &Element("BoardHero", *canvas, {0, 0}, {1080, 1920});
        button = &MakeButton("ButtonUpgrade", *board, {0, -300});
        button->onClick.AddListener([this] { ++clicks; });
    }
    GameObject* canvas = nullptr;
    GameObject* board = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ClickTest, DriverClickHonoursActivityInteractabilityAndCover) {
    // Each row makes one change to a newly built scene. The message is checked for a part only, so
    // the words around it may change.
    struct Row {
        const char* what;
        std::function<void(ClickTest&)> change;
        ui::ClickResult result;
        const char* messagePart;
    };
    const Row rows[] = {
        {"plain", [](ClickTest&) {}, ui::ClickResult::Clicked, "clicked 'Canvas/BoardHero/ButtonUpgrade'"},
        {"board hidden", [](ClickTest& t) { t.board->SetActive(false); }, ui::ClickResult::Inactive,
         "'Canvas/BoardHero' is switched off"},
        {"interactable off", [](ClickTest& t) { t.button->interactable = false; }, ui::ClickResult::NotInteractable,
         "interactable off"},
        {"group above not interactable",
         [](ClickTest& t) { t.board->AddComponent<CanvasGroup>({.interactable = false}); },
         ui::ClickResult::NotInteractable, "CanvasGroup"},
        {"popup over it", [](ClickTest& t) { t.Panel("PopupShop", *t.canvas, {0, 0}, {1080, 1920}); },
         ui::ClickResult::Covered, "covered by 'Canvas/PopupShop'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The old canvas goes and a frame runs before the new one is built, so the path leads to
        // the new button and no row sees another's change.
        Destroy(*canvas);
        rt.Step();
        clicks = 0;
        SetUp();
        row.change(*this);
        // The hit test is what makes a cover count. Without it the popup row would report a click.
        ui::ClickOutcome out = ui::Click("Canvas/BoardHero/ButtonUpgrade", {.hitTest = true});
        EXPECT_EQ(out.result, row.result) << out.message;
        EXPECT_NE(out.message.find(row.messagePart), std::string::npos) << out.message;
        EXPECT_EQ(clicks, row.result == ui::ClickResult::Clicked ? 1 : 0);
    }
    EXPECT_EQ(ui::Click("Canvas/BoardHero/Nope").result, ui::ClickResult::NotFound);
    // Without a hit test a covered button is still clicked; its disabled colour shows when off.
    ui::Click("Canvas/BoardHero/ButtonUpgrade");
    // The scene is still that of the last row, with the popup over the button. That row set clicks
    // to zero and its covered click added none, so this click is the first.
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    rt.Step();
    EXPECT_EQ(button->GetComponent<ui::Image>()->stateTint(), button->colors.disabledColor);
}

TEST_F(ClickTest, AListenerThatHidesItsButtonDoesNotStopTheOthers) {
    std::vector<std::string> calls;
    button->onClick.RemoveAllListeners();
    // This listener switches the button off in the middle of the click, and the two added after it
    // still have to run, in the order they were added.
    button->onClick.AddListener([&] {
        calls.push_back("hide");
        button->gameObject().SetActive(false);
    });
    button->onClick.AddListener([&] { calls.push_back("second"); });
    button->onClick.AddListener([&] { calls.push_back("third"); });

    Tap(Screen({0, -300}));
    EXPECT_EQ(calls, (std::vector<std::string>{"hide", "second", "third"}));
    // The button is inactive now, so the second tap reaches no listener and the list stays at
    // three.
    Tap(Screen({0, -300}));
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(ui::Click("Canvas/BoardHero/ButtonUpgrade").result, ui::ClickResult::Inactive);
}

TEST_F(ClickTest, AClickNeedsDownAndUpOnTheSameControl) {
    Button& other = MakeButton("ButtonOther", *board, {0, 300});
    int otherClicks = 0;
    other.onClick.AddListener([&] { ++otherClicks; });

    // The sum is checked so that neither the button pressed nor the one under the lift counts a
    // click.
    Press(Screen({0, -300}));
    Lift(Screen({0, 300}));
    EXPECT_EQ(clicks + otherClicks, 0);

    // A small wobble under the drag threshold still clicks; the label on top passes the tap down.
    GameObject& label = Panel("Label", button->gameObject(), {0, 0}, {100, 50});
    // With raycastTarget on, the label's image would take the press in place of the button below
    // it.
    label.GetComponent<ui::Image>()->raycastTarget = false;
    Press(Screen({0, -300}));
    MoveTo(Screen({6, -296}));
    Lift(Screen({6, -296}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    // The answer is given per pointer, and 3 is an id that has not been used here.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(3));
}

TEST_F(ClickTest, ATouchThatStartsOnTheUiIsClaimedUntilItLifts) {
    Press(Screen({0, -300}), 1);
    Press(Screen({400, 900}), 2);  // empty canvas corner: the game's touch
    EXPECT_TRUE(EventSystem::IsPointerClaimed(1));
    EXPECT_FALSE(EventSystem::IsPointerClaimed(2));
    MoveTo(Screen({400, 900}), 1);  // sliding off the button keeps it the UI's
    EXPECT_TRUE(EventSystem::IsPointerClaimed(1));
    Lift(Screen({400, 900}), 1);
    EXPECT_TRUE(EventSystem::IsPointerClaimed(1));  // still in the frame it lifted
    // The claim outlasts the lift until the next frame, so game code that handles the lift can
    // still see that the touch belonged to the UI.
    rt.Step();
    EXPECT_FALSE(EventSystem::IsPointerClaimed(1));
}

TEST(UiDriverBoards, OpenBoardsListsActiveBoardsAndPopupsInSiblingOrder) {
    Runtime rt;
    GameObject& canvas = GameObject::Create("Canvas", {.rect = true});
    canvas.AddComponent<Canvas>();
    for (const char* n : {"BoardMain", "PopupReward", "BoardShop", "Header", "PopupOld"}) {
        GameObject::Create(n, {.parent = &canvas.transform(), .rect = true});
    }
    canvas.transform().Find("BoardShop")->gameObject().SetActive(false);
    // The list follows sibling order, with boards and popups mixed, not name order. Header is left
    // out for its name and BoardShop because it is inactive.
    EXPECT_EQ(ui::OpenBoards(), (std::vector<std::string>{"BoardMain", "PopupReward", "PopupOld"}));
    // A canvas name that is not found gives an empty list.
    EXPECT_TRUE(ui::OpenBoards("Nowhere").empty());
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(ClickTest, TouchesAndTheMouseFromTheInputQueueReachTheUi) {
    Vector2 at = Screen({0, -300});
    rt.input().InjectTouchDown(7, at);
    rt.input().InjectTouchUp(7, at);  // down and up within one frame
    rt.Step();
    // The down and the up are spread over two frames although both were queued before the first.
    // The press is seen in the first Step and the click comes in the second.
    EXPECT_EQ(clicks, 0);
    rt.Step();
    EXPECT_EQ(clicks, 1);

    rt.input().InjectMouseMove(at);
    rt.Step();
    // The mouse counts as pointer 0, and hovering is enough to give the highlighted tint, with no
    // button held.
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_EQ(button->GetComponent<ui::Image>()->stateTint(), button->colors.highlightedColor);
    rt.input().InjectMouseDown(0, at);
    rt.Step();
    rt.input().InjectMouseUp(0, at);
    rt.Step();
    EXPECT_EQ(clicks, 2);
    rt.input().InjectMouseMove(Screen({0, 800}));
    rt.Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
}

}  // namespace
}  // namespace enginetest
