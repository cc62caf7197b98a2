/*
 * Checks a vertical scroll view under direct positioning, drags, flicks and the mouse wheel. The
 * content hangs from the top of its viewport, so its anchored y is the distance scrolled, and the
 * normalized position runs from 1 at the top to 0 at the bottom. Drags and wheel turns are sent
 * straight in, while the flick is fed through the UI module sample by sample because it depends on
 * frames. A click counter shared by all the buttons tells whether a gesture was taken for a click.
 */
#include "engine/time/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "UiFixture.h"

namespace enginetest {
namespace {

// A 600 x 800 viewport over a list of twenty 100-high buttons: 1200 units hidden.
class ScrollRectTest : public UiFixture {
public:
    void SetUp() override {
        GameObject& canvas = MakeCanvas();
        GameObject& view = Panel("Scroll", canvas, {0, 0}, {600, 800});
        view.AddComponent<RectMask2D>();
        scroll = &view.AddComponent<ScrollRect>();
        content = &Element("Content", view, {0, 0}, {0, 0});
        // Anchored across the viewport's top edge with the pivot at its own top, the content grows
        // downwards as cells are added and its y stays 0 until it is scrolled.
        RectOf(*content).anchorMin = {0, 1};
        RectOf(*content).anchorMax = {1, 1};
        RectOf(*content).pivot = {0.5f, 1};
        RectOf(*content).SetAnchoredPosition({0, 0});
        content->AddComponent<VerticalLayoutGroup>().childControlWidth = true;
        content->GetComponent<VerticalLayoutGroup>()->childForceExpandWidth = true;
        content->AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 20; ++i) {
            Button& b = MakeButton(("Cell" + std::to_string(i)).c_str(), *content, {0, 0}, {600, 100});
            b.onClick.AddListener([this] { ++clicks; });
        }
        scroll->content = &RectOf(*content);
        // The tests read sizes before any frame has run, so the content must get its full height
        // here.
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(canvas));
    }
    // Feeds one pointer sample per frame through the UI phase, as the touch input would.
    void UseScript(std::vector<PointerSample> script) {
        script_ = std::move(script);
        // Each poll hands over one sample, and none once the script is used up. The index only
        // counts up, so a fixture plays one script.
        UiModule::Get()->pointerSource = [this](std::vector<PointerSample>& out) {
            if (next_ < script_.size()) out.push_back(script_[next_++]);
        };
    }

    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    int clicks = 0;

private:
    std::vector<PointerSample> script_;
    std::size_t next_ = 0;
};

TEST_F(ScrollRectTest, PositionsClampToTheEnds) {
    EXPECT_FLOAT_EQ(RectOf(*content).rect().height, 2000);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    struct Row {
        float set, read;
    };
    // Values beyond either end are pulled back to it, and one in between is read back as set.
    for (Row r : {Row{-0.02f, 0.0f}, Row{1.03f, 1.0f}, Row{0.25f, 0.25f}}) {
        scroll->SetVerticalNormalizedPosition(r.set);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), r.read, 1e-5f) << r.set;
    }
    scroll->SetVerticalNormalizedPosition(0.0f);
    // At the bottom the content has moved by all that is hidden: 2000 - 800 = 1200.
    EXPECT_NEAR(RectOf(*content).anchoredPosition.y, 1200.0f, 1e-3f);

    // Content that fits its viewport reads 0 and does not move.
    for (int i = 5; i < 20; ++i) content->transform().GetChild(i).gameObject().SetActive(false);
    // Five cells of 100 remain, 500 in a viewport of 800, so there is nothing left to scroll.
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(*content));
    scroll->SetVerticalNormalizedPosition(1.0f);
    Vector2 before = RectOf(*content).anchoredPosition;
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_TRUE(RectOf(*content).anchoredPosition.Exactly(before));
}

TEST_F(ScrollRectTest, ADragFromAButtonScrollsAndDoesNotClick) {
    ui::DriveOutcome out = ui::Drag("Canvas/Scroll/Content/Cell3", {0, 30});
    EXPECT_TRUE(out.ok) << out.message;
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(RectOf(*content).anchoredPosition.y, 30.0f, 1e-3f);
    // Dragging up by 30 reveals 30 of the 1200 hidden units, so the position drops from 1 to
    // 0.975.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 30.0f / 1200.0f, 1e-5f);
    // Dragging past the top end stops there; a plain tap on a cell clicks it.
    ui::Drag("Canvas/Scroll/Content/Cell3", {0, -500});
    // From 30, a move of -500 would leave the content 470 below the top edge; it stops at 0
    // instead.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_TRUE(ui::Click("Canvas/Scroll/Content/Cell3", {.hitTest = true}).clicked());
    EXPECT_EQ(clicks, 1);
    // A disabled scroll view lets the drag fall through: the button sees a plain press and release.
    scroll->SetEnabled(false);
    ui::Drag("Canvas/Scroll/Content/Cell3", {0, 30});
    EXPECT_NEAR(RectOf(*content).anchoredPosition.y, 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, AFlickCoastsOnUnscaledTimeUntilStopped) {
    // With game time stopped, any coasting after the release must come from unscaled time.
    Time::SetTimeScale(0.0f);
    using P = PointerSample::Phase;
    UseScript({{0, Screen({0, 0}), P::Began}, {0, Screen({0, 40}), P::Held}, {0, Screen({0, 80}), P::Held},
               {0, Screen({0, 120}), P::Held}, {0, Screen({0, 120}), P::Ended}});
    // Four frames take the press and the three held samples, so the content has followed the
    // pointer by 120. The release comes in the next frame.
    rt.Step(4);
    EXPECT_NEAR(RectOf(*content).anchoredPosition.y, 120.0f, 1e-3f);
    rt.Step(1);
    float released = RectOf(*content).anchoredPosition.y;
    EXPECT_GT(scroll->velocity.y, 100.0f);
    rt.Step(10);
    float coasted = RectOf(*content).anchoredPosition.y;
    // No samples are left by now, so this movement comes from the remaining velocity alone.
    EXPECT_GT(coasted, released + 10.0f);
    float slower = scroll->velocity.y;
    EXPECT_LT(slower, 2400.0f);
    scroll->StopMovement();
    rt.Step(5);
    // The velocity was still carrying the content, so an unchanged position shows that the stop
    // took effect at once.
    EXPECT_FLOAT_EQ(RectOf(*content).anchoredPosition.y, coasted);
    EXPECT_EQ(clicks, 0);
    // The time scale is global and would carry over into later tests. The checks above do not
    // abort, so this line is reached even when one fails.
    Time::SetTimeScale(1.0f);
}

TEST_F(ScrollRectTest, TheWheelScrollsTheViewUnderThePointer) {
    scroll->scrollSensitivity = 50.0f;
    // Two wheel steps down at a sensitivity of 50 move the content by 100.
    EventSystem::ProcessScroll(Screen({0, 0}), {0, -2});
    EXPECT_NEAR(RectOf(*content).anchoredPosition.y, 100.0f, 1e-3f);
    // The view ends at x = 300, so this turn of the wheel falls outside it and changes nothing.
    EventSystem::ProcessScroll(Screen({450, 0}), {0, -2});  // beside the view
    EXPECT_NEAR(RectOf(*content).anchoredPosition.y, 100.0f, 1e-3f);
}

}  // namespace
}  // namespace enginetest
