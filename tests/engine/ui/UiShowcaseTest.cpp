/*
 * Loads the showcase scene into a fresh runtime and works its controls by hierarchy path through
 * the ui driver, reading the result back from texts and components. The steps share one scene and
 * build on each other: the tap count left by the first click is read again after the drag, and the
 * drag leaves the list scrolled for the masked row at the end.
 */
#include <gtest/gtest.h>

#include "content/scenes/UiShowcase.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiDriver.h"

namespace {

using namespace engine;

// The showcase screen driven the way a scene test drives game boards.
TEST(UiShowcase, EveryControlAnswersTheDriver) {
    Runtime rt;
    content::RegisterUiShowcaseScene();
    rt.LoadSceneNow(content::kUiShowcaseScene);
    rt.Step(2);

    EXPECT_EQ(ui::OpenBoards(), std::vector<std::string>{"BoardShowcase"});
    const char* board = "Canvas/BoardShowcase/";
    auto path = [&](const char* rest) { return std::string(board) + rest; };

    EXPECT_EQ(ui::Click(path("ButtonTap"), {.hitTest = true}).result, ui::ClickResult::Clicked);
    // The locked button refuses the click without adding to the count, so Taps still reads 1
    // below.
    EXPECT_EQ(ui::Click(path("ButtonLocked"), {.hitTest = true}).result, ui::ClickResult::NotInteractable);
    EXPECT_EQ(ui::TextOf(path("Taps")).visible, "Taps: 1");
    EXPECT_EQ(ui::TextOf(path("Header/Coins")).visible, " 1,250   38");

    EXPECT_TRUE(ui::Type(path("NameField"), "Robin").ok);
    EXPECT_EQ(ui::TextOf(path("NameField/Text")).raw, "Robin");

    ScrollRect* list = ui::Find(path("QuestList"))->GetComponent<ScrollRect>();
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1.0f);
    // The gesture starts on a button inside the list and still has to scroll the list around it.
    // Position 1 is the top, and dragging up by 300 lowers it.
    EXPECT_TRUE(ui::Drag(path("QuestList/Content/Quest2/ButtonGo"), {0, 300}).ok);
    EXPECT_LT(list->verticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(ui::TextOf(path("Taps")).visible, "Taps: 1");  // the drag did not press Go
    rt.Step();
    EXPECT_NE(ui::TextOf(path("ListTitle")).visible, "Quests scroll 100%");

    // A row scrolled out of the viewport is masked: it cannot be tapped where it was.
    ui::ClickOutcome hidden = ui::Click(path("QuestList/Content/Quest1/ButtonGo"), {.hitTest = true});
    EXPECT_EQ(hidden.result, ui::ClickResult::Covered) << hidden.message;

    EXPECT_TRUE(ui::Click(path("Difficulty/ToggleHard")).clicked());
    // No step here moves the slider, so 70 is the value the scene gives it.
    EXPECT_EQ(ui::Find(path("Volume"))->GetComponent<Slider>()->value(), 70.0f);
}

}  // namespace
