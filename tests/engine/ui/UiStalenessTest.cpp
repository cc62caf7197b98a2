// The frame's placement skips hidden elements and ray casts reuse it while nothing can have moved;
// these cases check that what changed is still seen where the game looks next.
#include <functional>

#include "engine/assets/Instantiate.h"
#include "engine/object/Behaviour.h"
#include "engine/object/PointerHandler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiModule.h"
#include "UiFixture.h"

namespace enginetest {
namespace {

class UiStalenessTest : public UiFixture {};

// Moves another element by a plain field write when pressed, as a board opening under the finger.
class MoveOnPress : public Behaviour, public PointerHandler {
public:
    RectTransform* target = nullptr;
    Vector2 to;
    void OnPointerDown(PointerEventData&) override { target->anchoredPosition = to; }
};

TEST_F(UiStalenessTest, AHiddenElementIsPlacedAgainstItsParentAsItShows) {
    GameObject& canvas = MakeCanvas();
    GameObject& panel = Panel("Panel", canvas, {0, 0}, {400, 400});
    GameObject& badge = Panel("Badge", panel, {0, 0}, {50, 50});
    GameObject& dot = Element("Dot", badge, {0, 0}, {10, 10});
    RectOf(badge).anchorMin = RectOf(badge).anchorMax = {1, 1};
    RectOf(dot).anchorMin = RectOf(dot).anchorMax = {0, 0};
    rt.Step();
    EXPECT_EQ(Vector2(RectOf(badge).localPosition()), Vector2(200, 200));

    badge.SetActive(false);
    rt.Step();
    // Plain field writes, no setter: only a placement pass hears them.
    RectOf(panel).sizeDelta = {600, 800};
    RectOf(badge).sizeDelta = {100, 60};
    rt.Step();
    badge.SetActive(true);
    EXPECT_EQ(Vector2(RectOf(badge).localPosition()), Vector2(300, 400));
    EXPECT_EQ(Vector2(RectOf(dot).localPosition()), Vector2(-50, -30));
    EXPECT_EQ(HitNames(Screen({290, 390})), (std::vector<std::string>{"Badge", "Panel"}));
}

TEST_F(UiStalenessTest, ALayoutSeesAChildShownAndTheParentResized) {
    GameObject& canvas = MakeCanvas();
    GameObject& list = Element("List", canvas, {0, 0}, {300, 0});
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    group.spacing = 10;
    list.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    GameObject& a = Element("A", list, {0, 0}, {300, 100});
    GameObject& b = Element("B", list, {0, 0}, {300, 100});
    b.SetActive(false);
    rt.Step();
    EXPECT_FLOAT_EQ(RectOf(list).rect().height, 100);

    b.SetActive(true);
    RectOf(a).sizeDelta = {300, 50};
    rt.Step();
    EXPECT_FLOAT_EQ(RectOf(list).rect().height, 160);
    // The list is centred: its top at 80, A below it, B below A and the gap.
    EXPECT_EQ(Vector2(RectOf(a).localPosition()), Vector2(0, 55));
    EXPECT_EQ(Vector2(RectOf(b).localPosition()), Vector2(0, -30));
}

TEST_F(UiStalenessTest, AListenerThatMovesTheUiIsSeenByTheNextPointerOfTheSameFrame) {
    GameObject& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton("Button", canvas, {0, -300});
    button.onClick.AddListener([&] { ++clicks; });
    GameObject& cover = Panel("Cover", canvas, {0, 600}, {400, 400});
    auto& mover = button.gameObject().AddComponent<MoveOnPress>();
    mover.target = &RectOf(cover);
    mover.to = {0, -300};

    // Two fingers down in one frame, from the input queue as the game feeds them: the first
    // press moves the cover over the button, so the second finger lands on the cover.
    rt.input().InjectTouchDown(3, Screen({0, -300}));
    rt.input().InjectTouchDown(4, Screen({0, -300}));
    rt.Step();
    // The fingers take the pointer ids 0 and 1 in the order they went down.
    ASSERT_NE(UiModule::Get()->FindPointer(1), nullptr);
    EXPECT_EQ(UiModule::Get()->FindPointer(0)->hovered.Get(), &button.gameObject());
    EXPECT_EQ(UiModule::Get()->FindPointer(1)->hovered.Get(), &cover);
    rt.input().InjectTouchUp(3, Screen({0, -300}));
    rt.input().InjectTouchUp(4, Screen({0, -300}));
    rt.Step();
    rt.Step();
    EXPECT_EQ(clicks, 0);
}

// A finger held still while the UI changes under it, with nothing else there: each frame's cast
// must see the change, whichever way the graphic came or went.
TEST_F(UiStalenessTest, AStillFingerHoversWhateverTheUiPutsUnderIt) {
    GameObject& canvas = MakeCanvas();
    GameObject& holder = Element("Holder", canvas, {0, 0}, {600, 600});
    GameObject& badge = Panel("Badge", holder, {0, 0}, {100, 100});
    holder.SetActive(false);
    rt.input().InjectTouchDown(1, Screen({0, 0}));
    rt.Step();
    auto hovered = [] { return UiModule::Get()->FindPointer(0)->hovered.Get(); };
    ASSERT_EQ(hovered(), nullptr);

    auto* image = badge.GetComponent<ui::Image>();
    GameObject* copy = nullptr;
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<GameObject*()> expect;
    };
    const Case cases[] = {
        {"an ancestor shown", [&] { holder.SetActive(true); }, [&] { return &badge; }},
        {"its image switched off", [&] { image->SetEnabled(false); }, [] { return nullptr; }},
        {"its image switched on", [&] { image->SetEnabled(true); }, [&] { return &badge; }},
        {"taken out of casts", [&] { image->raycastTarget = false; }, [] { return nullptr; }},
        {"put back into casts", [&] { image->raycastTarget = true; }, [&] { return &badge; }},
        {"a copy made over it", [&] { copy = &Instantiate(badge, &holder.transform()); }, [&] { return copy; }},
        {"the original switched off", [&] { image->SetEnabled(false); }, [&] { return copy; }},
        {"the copy destroyed", [&] { Destroy(*copy); }, [] { return nullptr; }},
        {"the original switched on", [&] { image->SetEnabled(true); }, [&] { return &badge; }},
        {"its image destroyed", [&] { Destroy(*image); }, [] { return nullptr; }},
        {"an image added", [&] { image = &badge.AddComponent<ui::Image>(); }, [&] { return &badge; }},
        {"the finger lifted", [&] { rt.input().InjectTouchUp(1, Screen({0, 0})); }, [] { return nullptr; }},
    };
    for (const Case& c : cases) {
        c.change();
        rt.Step();
        EXPECT_EQ(hovered(), c.expect()) << c.what;
    }
}

}  // namespace
}  // namespace enginetest
