#pragma once
// Places a rect's active children in sibling order, inactive ones skipped, so a pooled list only
// has to switch cells on and off and order them. Sizes come first, children before parents: a
// child's preferred size is its layout group's or its label's when the parent controls it or a
// ContentSizeFitter sizes it, else its own rect's size.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Tracked.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

// Tracked, as are size fitters: the layout phase walks a canvas only when one is active in it.
class LayoutGroup : public Component, public Tracked<LayoutGroup> {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size the children need, padding included.
    virtual Vector2 PreferredSize() const = 0;
    // Moves and sizes the children inside this rect.
    virtual void SetLayout() = 0;

    // Active children with a rect, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;

protected:
    RectTransform& rect() const;
    // Puts a child's top-left corner at (x, y) below this rect's top-left, at the given size.
    static void Place(RectTransform& child, float x, float y, float width, float height);
    // 0, 0.5 or 1 along the axis (0 = x, 1 = y from the top) for the child alignment.
    float AlignmentAlong(int axis) const;
};

// Rows (vertical) or columns (horizontal) of children with spacing between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    // Whether the group sets its children's sizes (to their preferred size, or the whole cross
    // width when expanding), or leaves the sizes they have.
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Controlled children share leftover room along the axis, and fill the cross axis.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    Vector2 PreferredSize() const override;
    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vector2 PreferredSize() const override;
    void SetLayout() override;
    // Columns for this many cells in the current width.
    int ColumnsFor(int cells) const;
};

class ContentSizeFitter : public Component, public Tracked<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

class LayoutRebuilder {
public:
    // Sizes and places everything under rect now, rather than in the frame's layout phase.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // The rebuild alone, for a tree placed just before (the frame's layout phase): every write
    // the rebuild makes goes through the rect setters, which place what they move, so the walk
    // that ends ForceRebuildLayoutImmediate would find nothing left to do.
    static void RebuildPlaced(RectTransform& rect);
    // Whether a rebuild of `rect` can find anything to do: a layout group or size fitter active in
    // the hierarchy at or below it. A rebuild finds nothing else, so without one it is skipped.
    static bool HasActiveLayoutAt(const RectTransform& rect);
    // The size an element asks of its parent's layout.
    static Vector2 PreferredSizeOf(const RectTransform& rect);
};

}  // namespace engine
