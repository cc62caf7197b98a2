/*
 * Casts rays at screen points and checks which UI elements are hit and in what order, front to
 * back. The tests share a small stack of overlapping panels and vary sibling order, nested and
 * root canvases, component switches, masks and screen size. Most checks compare the list of hit
 * names, so an element that is missing, extra or in the wrong place fails them alike.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "UiFixture.h"

namespace enginetest {
namespace {

using Names = std::vector<std::string>;

class RaycastTest : public UiFixture {
protected:
    // Back, then Raised, then Front over the same spot; Raised is the earlier sibling.
    void SetUp() override {
        // All panels are centred on the canvas: Back reaches 400 to each side, Front 200 and
        // Raised 100. Raised lies wholly under Front, so it can come first only through a change
        // of sorting.
        canvas = &MakeCanvas();
        back = &Panel("Back", *canvas, {0, 0}, {800, 800});
        raised = &Panel("Raised", *back, {0, 0}, {200, 200});
        front = &Panel("Front", *back, {0, 0}, {400, 400});
    }

public:
    GameObject* canvas = nullptr;
    GameObject* back = nullptr;
    GameObject* raised = nullptr;
    GameObject* front = nullptr;
};

TEST_F(RaycastTest, LaterSiblingsAreOnTopAndHitsCarryTheirAncestry) {
    raised->SetLayer(5);
    std::vector<RaycastResult> hits = EventSystem::RaycastAll(Screen({10, 10}));
    // The checks below index into the list, so a wrong count has to stop the test here.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject, front);
    EXPECT_EQ(hits[1].path, "Canvas/Back/Raised");
    EXPECT_EQ(hits[1].layer, 5);
    EXPECT_GT(hits[0].depth, hits[1].depth);
    // 300 lies beyond Front but within Back. 500 is outside every panel yet still on the canvas,
    // which shows that the canvas itself is not a hit.
    EXPECT_EQ(HitNames(Screen({300, 0})), Names{"Back"});
    EXPECT_EQ(HitNames(Screen({500, 0})), Names{});
    EXPECT_FALSE(hits[0].worldPosition == Vector3::zero);
}

TEST_F(RaycastTest, AnOverridingCanvasSortsByItsOwnOrder) {
    Canvas& nested = raised->AddComponent<Canvas>({.sortingOrder = 3});
    // Without override it draws as part of its parent, under Front, and its raycaster matters.
    EXPECT_EQ(HitNames(Screen({0, 0})), (Names{"Front", "Back"}));
    // A nested canvas needs a raycaster of its own: until this line Raised is missing from the
    // hits, and afterwards it returns at its usual depth.
    raised->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(HitNames(Screen({0, 0})), (Names{"Front", "Raised", "Back"}));
    // Only now does the nested canvas's order of 3 count, lifting Raised over Front, its later
    // sibling.
    nested.overrideSorting = true;
    EXPECT_EQ(HitNames(Screen({0, 0})), (Names{"Raised", "Front", "Back"}));
    // A second root canvas at order 1 lies between the two.
    GameObject& top = MakeCanvas("Popup", 1);
    Panel("Dim", top, {0, 0}, {1080, 1920});
    EXPECT_EQ(HitNames(Screen({0, 0})), (Names{"Raised", "Dim", "Front", "Back"}));
    // Fewer groups on the next cast leave nothing of the popup behind.
    top.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitNames(Screen({0, 0})), (Names{"Raised", "Front", "Back"}));
}

TEST_F(RaycastTest, FiltersThatTakeElementsOutOfRayCasts) {
    // Each row changes one thing on a fresh set of panels and names the hits expected afterwards,
    // front to back.
    struct Row {
        const char* what;
        std::function<void(RaycastTest&)> change;
        Names hits;
    };
    std::vector<Row> rows = {
        {"group not blocking", [](RaycastTest& t) { t.front->AddComponent<CanvasGroup>({.blocksRaycasts = false}); },
         {"Raised", "Back"}},
        {"group not blocking above", [](RaycastTest& t) { t.back->AddComponent<CanvasGroup>({.blocksRaycasts = false}); },
         {}},
        {"invisible group still blocks", [](RaycastTest& t) { t.back->AddComponent<CanvasGroup>({.alpha = 0}); },
         {"Front", "Raised", "Back"}},
        {"raycastTarget off", [](RaycastTest& t) { t.front->GetComponent<ui::Image>()->raycastTarget = false; },
         {"Raised", "Back"}},
        {"graphic disabled", [](RaycastTest& t) { t.front->GetComponent<ui::Image>()->SetEnabled(false); }, {"Raised", "Back"}},
        {"inactive", [](RaycastTest& t) { t.front->SetActive(false); }, {"Raised", "Back"}},
        {"raycaster disabled", [](RaycastTest& t) { t.canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, {}},
        {"canvas disabled", [](RaycastTest& t) { t.canvas->GetComponent<Canvas>()->SetEnabled(false); }, {}},
        {"point outside a mask above", [](RaycastTest& t) {
             t.back->AddComponent<RectMask2D>();
             // Front now spans 100 to 500, so the point 450 is on Front but past the mask's edge.
             // Back does not reach it either, which leaves no hits.
             RectOf(*t.front).SetAnchoredPosition({300, 0});  // straddles Back's right edge at 400
         }, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // One row's change must not reach the next, so the old canvas is destroyed and a frame run
        // before SetUp builds the panels again and resets the pointers that the changes use.
        Destroy(*canvas);  // fresh objects each row
        rt.Step();
        SetUp();
        row.change(*this);
        // The mask row is found by its text, so rename it in both places. Otherwise it would be
        // cast at the centre, where Raised and Back are hit.
        Vector2 at = std::string(row.what) == "point outside a mask above" ? Screen({450, 0}) : Screen({0, 0});
        EXPECT_EQ(HitNames(at), row.hits);
    }
}

TEST_F(RaycastTest, CanvasFollowsTheScreenAspectAtOneWorldUnitPerHundredUnits) {
    rt.SetScreenSize({1080, 2340});
    GameObject& corner = Element("Corner", *canvas, {0, 0}, {10, 10});
    RectOf(corner).anchorMin = RectOf(corner).anchorMax = {1, 1};
    RectOf(corner).SetAnchoredPosition({0, 0});
    // This is the centre of the new screen in pixels. No frame is stepped after the resize, yet
    // the cast must already use the new size.
    EXPECT_EQ(HitNames(Vector2(540, 1170)), (Names{"Front", "Raised", "Back"}));
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->rectTransform().rect().height, 2340);
    // The corner sits 540 right of the centre and 1170 above it in canvas units, and a hundredth
    // of that in world units.
    EXPECT_NEAR(corner.transform().position().x, 5.4f, 1e-4f);
    EXPECT_NEAR(corner.transform().position().y, 11.7f, 1e-4f);
}

}  // namespace
}  // namespace enginetest
