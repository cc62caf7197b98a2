/*
 * Checks where vertical, horizontal and grid layout groups put their children, and the sizes they
 * give to them or to the list itself. The children all start at the same spot, so any spread
 * between them comes from the layout. Positions are read back as offsets from the list's top-left
 * corner with y pointing down, which keeps the expected numbers valid when the list changes
 * height. Layout runs either in a frame step or through a forced rebuild, and must have run before
 * positions are read.
 */
#include "engine/ui/LayoutGroup.h"
#include "UiFixture.h"

namespace enginetest {
namespace {

class LayoutGroupTest : public UiFixture {
public:
    void SetUp() override {
        canvas = &MakeCanvas();
        list = &Element("List", *canvas, {0, 0}, {400, 1000});
    }
    std::vector<GameObject*> Cells(int n, Vector2 size) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i) out.push_back(&Element(("Cell" + std::to_string(i)).c_str(), *list, {0, 0}, size));
        return out;
    }
    // A child's top-left corner below the list's top-left corner.
    Vector2 TopLeft(GameObject& cell) {
        // Corner 1 is the top-left one. Local y points up, so subtracting it from the list's top
        // edge gives a distance downwards.
        Vector3 c[4];
        RectOf(cell).GetWorldCorners(c);
        Vector2 local(list->transform().InverseTransformPoint(c[1]));
        Rect r = RectOf(*list).rect();
        return Vector2(local.x - r.xMin(), r.yMax() - local.y);
    }
    void ExpectAt(GameObject& cell, Vector2 want) {
        Vector2 got = TopLeft(cell);
        EXPECT_NEAR(got.x, want.x, 1e-2f) << cell.name;
        EXPECT_NEAR(got.y, want.y, 1e-2f) << cell.name;
    }
    GameObject* canvas = nullptr;
    GameObject* list = nullptr;
};

TEST_F(LayoutGroupTest, PooledCellsArePlacedInSiblingOrderSkippingInactiveOnes) {
    auto& group = list->AddComponent<VerticalLayoutGroup>();
    group.padding.top = 5;
    group.spacing = 10;
    list->AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<GameObject*> cells = Cells(4, {400, 100});
    cells[1]->SetActive(false);          // a pooled cell handed back
    cells[3]->transform().SetSiblingIndex(0);  // the newest entry shown first
    rt.Step();
    // The sibling order is now 3, 0, 1, 2 with 1 inactive. Starting at the padding of 5, each
    // visible cell adds 100 plus a spacing of 10: 5, 115, 225.
    ExpectAt(*cells[3], Vector2(0, 5));
    ExpectAt(*cells[0], Vector2(0, 115));
    ExpectAt(*cells[2], Vector2(0, 225));
    // Top padding, three active cells and the two gaps between them; the inactive cell adds
    // neither height nor a gap.
    EXPECT_FLOAT_EQ(RectOf(*list).rect().height, 5 + 300 + 20);

    cells[1]->SetActive(true);
    rt.Step();
    // The reactivated cell returns to its sibling place between 0 and 2 and pushes cell 2 down by
    // 110.
    ExpectAt(*cells[1], Vector2(0, 225));
    ExpectAt(*cells[2], Vector2(0, 335));
}

TEST_F(LayoutGroupTest, ControlledChildrenShareTheRowAndAlignmentCentresTheBlock) {
    RectOf(*list).SetSizeDelta({400, 100});
    auto& row = list->AddComponent<HorizontalLayoutGroup>();
    row.childControlWidth = row.childForceExpandWidth = true;
    row.spacing = 20;
    std::vector<GameObject*> cells = Cells(3, {50, 40});
    row.childAlignment = TextAnchor::MiddleCenter;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(*list));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Two gaps of 20 leave 360 for three cells, so each becomes 120 wide whatever its own
        // width of 50 was.
        EXPECT_NEAR(RectOf(*cells[i]).rect().width, (400 - 40) / 3.0f, 1e-3f);
        // Height is not controlled, so the cells stay 40 high and are centred in the 100-high row:
        // (100 - 40) / 2 = 30.
        ExpectAt(*cells[i], Vector2(i * (120 + 20), 30));
    }
}

TEST_F(LayoutGroupTest, GridFillsRowsWithAsManyColumnsAsFit) {
    RectOf(*list).SetSizeDelta({330, 1000});
    auto& grid = list->AddComponent<GridLayoutGroup>();
    grid.spacing = {10, 10};
    std::vector<GameObject*> cells = Cells(5, {10, 10});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(*list));
    // Cells are 100 wide here: three with two gaps take 320 of the 330, while a fourth would need
    // 430.
    EXPECT_EQ(grid.ColumnsFor(5), 3);
    ExpectAt(*cells[2], Vector2(220, 0));
    ExpectAt(*cells[3], Vector2(0, 110));
    // The grid replaces the child's own size of 10 with its cell size.
    EXPECT_FLOAT_EQ(RectOf(*cells[4]).rect().width, 100);
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    // Five cells in two columns make three rows: 2 * 100 + 10 wide and 3 * 100 + 2 * 10 high. No
    // rebuild is needed for this answer.
    EXPECT_TRUE(grid.PreferredSize() == Vector2(210, 320));
}

}  // namespace
}  // namespace enginetest
