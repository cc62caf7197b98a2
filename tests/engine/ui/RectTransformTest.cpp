/*
 * Checks how anchors, pivot, size and offset turn into a rectangle and a position, and how the
 * placement fields and the plain pose are kept in step. Rects are built directly from game
 * objects, without a canvas or layout. Either side can be written, and a sync then carries the
 * latest write over to the other.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

class RectTransformTest : public ::testing::Test {
protected:
    RectTransform& Make(const char* name, RectTransform* parent) {
        // The rect option gives the object a RectTransform, which the cast below relies on.
        GameObject& o = GameObject::Create(name, {.parent = parent, .rect = true});
        return static_cast<RectTransform&>(o.transform());
    }
    Runtime rt;
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRect) {
    RectTransform& root = Make("Root", nullptr);
    root.SetSizeDelta({1080, 1920});
    RectTransform& stretch = Make("Stretch", &root);
    stretch.anchorMin = {0, 0};
    stretch.anchorMax = {1, 1};
    stretch.SetSizeDelta({-20, -40});
    // With stretched anchors the size delta is added to the parent's size: 1080 - 20 and 1920 -
    // 40. The pivot is central, so the rect starts at minus half of each.
    EXPECT_EQ(stretch.rect(), Rect(-530, -940, 1060, 1880));

    RectTransform& corner = Make("TopLeft", &root);
    corner.anchorMin = corner.anchorMax = {0, 1};
    corner.pivot = {0, 1};
    corner.sizeDelta = {100, 50};
    corner.SetAnchoredPosition({10, -20});
    // The root's top-left corner is at (-540, 960), and the offset (10, -20) is added to it. As
    // the pivot is the child's own top-left corner, this is also where that corner lies.
    EXPECT_EQ(Vector2(corner.localPosition()), Vector2(-530, 940));
    Vector3 c[4];
    corner.GetWorldCorners(c);
    EXPECT_EQ(Vector2(c[0]), Vector2(-530, 890));
    EXPECT_EQ(Vector2(c[2]), Vector2(-430, 940));

    // Growing the parent moves an anchored child with its corner.
    root.SetSizeDelta({1080, 2340});
    // Half the new height is 1170, less the offset of 20. The stretched rect grows likewise, to
    // 2340 - 40.
    EXPECT_EQ(Vector2(corner.localPosition()), Vector2(-530, 1150));
    EXPECT_FLOAT_EQ(stretch.rect().height, 2300);
}

TEST_F(RectTransformTest, APoseWriteIsReadBackAsAnchoredPosition) {
    RectTransform& root = Make("Root", nullptr);
    root.SetSizeDelta({1000, 1000});
    root.SetLocalScale({0.01f, 0.01f, 0.01f});
    RectTransform& e = Make("E", &root);
    e.anchorMin = e.anchorMax = {1, 0};
    e.SetAnchoredPosition({-50, 50});
    // The anchor is the root's lower right corner, (500, -500). The offset makes it (450, -450),
    // and the root's scale of 0.01 gives the world position.
    EXPECT_EQ(Vector2(e.position()), Vector2(4.5f, -4.5f));

    // A tween or a game script moves the element through its plain pose.
    e.SetPosition({1, 2, 0});
    e.SyncPlacement();
    // World (1, 2) is (100, 200) in the root's units; taking away the anchor point (500, -500)
    // leaves (-400, 700).
    EXPECT_EQ(e.anchoredPosition, Vector2(-400, 700));
    EXPECT_EQ(Vector2(e.position()), Vector2(1, 2));

    // A direct field write wins over the pose at the next sync.
    e.anchoredPosition = {0, 0};
    // Syncing the root reaches the child as well. With no offset the child lands on its anchor,
    // (500, -500) before scaling.
    root.SyncPlacement();
    EXPECT_EQ(Vector2(e.position()), Vector2(5, -5));

    // Axis 0 is the width.
    e.SetSizeWithCurrentAnchors(0, 300);
    EXPECT_FLOAT_EQ(e.rect().width, 300);
}

}  // namespace
}  // namespace engine
