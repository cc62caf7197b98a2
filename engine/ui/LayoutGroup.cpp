/*
 * Sizes and positions UI elements from the top of a tree down, while the sizes it needs are
 * measured from the bottom up. Rebuild first lets a fitter resize the element, then lets its group
 * place the children, then goes into each child, so every level works inside a size already
 * settled above it. Measuring runs through PreferredSizeOf, which asks a group, which in turn may
 * ask its children. Nothing is cached between these calls, so a measurement reflects the rects as
 * they stand at that moment.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

LayoutGroup* GroupOf(const GameObject& o) {
    LayoutGroup* g = o.GetComponent<LayoutGroup>();
    return g && g->enabled() ? g : nullptr;
}

ContentSizeFitter* FitterOf(const GameObject& o) {
    ContentSizeFitter* f = o.GetComponent<ContentSizeFitter>();
    return f && f->enabled() ? f : nullptr;
}

bool Fits(const ContentSizeFitter* f, int axis) {
    if (!f) return false;
    return (axis == 0 ? f->horizontalFit : f->verticalFit) == ContentSizeFitter::FitMode::PreferredSize;
}

// A child's size along an axis as its parent's layout sees it.
float ChildSize(const RectTransform& child, int axis, bool controlled) {
    // The parent places its children before their own fitters have run, so a fitted child is asked
    // for the size it is about to take, not the stale one in its rect.
    if (controlled || Fits(FitterOf(child.gameObject()), axis)) return LayoutRebuilder::PreferredSizeOf(child)[axis];
    return child.rect().size()[axis];
}

// The order matters: SetLayout reads this rect's size, so the fitter goes first, and the
// children's layouts read the sizes SetLayout gives them, so they go last. An inactive object ends
// the walk for its whole subtree.
void Rebuild(RectTransform& rt) {
    GameObject& o = rt.gameObject();
    if (!o.activeInHierarchy()) return;
    // One look through the components for both kinds: every active element of every canvas comes
    // here each frame, and most have neither. As with GetComponent, the first of each kind counts.
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
    // The flags are kept apart from the pointers so that a disabled first fitter still ends the
    // search for fitters and a later enabled one is not taken instead.
    bool fitterSeen = false, groupSeen = false;
    for (int i = 0; i < o.componentCount() && !(fitterSeen && groupSeen); ++i) {
        Component* c = &o.GetComponentAt(i);
        if (!fitterSeen) {
            if (auto* f = ComponentCast<ContentSizeFitter>(c)) {
                fitterSeen = true;
                fitter = f->enabled() ? f : nullptr;
                continue;
            }
        }
        if (!groupSeen) {
            if (auto* g = ComponentCast<LayoutGroup>(c)) {
                groupSeen = true;
                group = g;
            }
        }
    }
    if (ContentSizeFitter* f = fitter) {
        Vector2 pref = LayoutRebuilder::PreferredSizeOf(rt);
        for (int a = 0; a < 2; ++a) {
            // Only a size that differs is written, so a settled layout causes no resize.
            if (Fits(f, a) && rt.rect().size()[a] != pref[a]) rt.SetSizeWithCurrentAnchors(a, pref[a]);
        }
    }
    // The fitter's resize may not add or remove components, so the group found above stands.
    if (group && group->enabled()) group->SetLayout();
    for (Transform* c : rt.children()) {
        if (RectTransform* r = RectTransform::Of(c)) Rebuild(*r);
    }
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform().children()) {
        RectTransform* r = RectTransform::Of(c);
        // Tests the child's own switch, not the whole hierarchy, so a list can be measured while a
        // parent above it is off. Objects on their way out no longer take up a slot.
        if (r && r->gameObject().activeSelf() && !r->gameObject().IsDestroying()) out.push_back(r);
    }
    return out;
}

RectTransform& LayoutGroup::rect() const { return static_cast<RectTransform&>(transform()); }

void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height) {
    // With both anchors on one point, sizeDelta is the size itself. Layout y runs down and pivot y
    // runs up, hence the sign and the 1 - pivot. A 100 by 40 child with a centred pivot, placed at
    // (10, 20), gets the anchored position (60, -40).
    child.anchorMin = child.anchorMax = Vector2(0.0f, 1.0f);
    child.sizeDelta = Vector2(width, height);
    child.SetAnchoredPosition(Vector2(x + width * child.pivot.x, -(y + height * (1.0f - child.pivot.y))));
}

float LayoutGroup::AlignmentAlong(int axis) const {
    // Relies on the anchors being numbered row by row, three to a row: value 5 gives 1 along x and
    // 0.5 along y.
    int i = static_cast<int>(childAlignment);
    return axis == 0 ? (i % 3) * 0.5f : (i / 3) * 0.5f;
}

// Adds the children up along the layout axis and takes the largest across it. Children of 30 and
// 50 with spacing 10 and padding 5 on each side ask for 100. Without children only the padding is
// left.
Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    bool control[2] = {childControlWidth, childControlHeight};
    float along = 0.0f, across = 0.0f;
    std::vector<RectTransform*> kids = LayoutChildren();
    for (RectTransform* c : kids) {
        along += ChildSize(*c, axis_, control[axis_]);
        across = std::max(across, ChildSize(*c, 1 - axis_, control[1 - axis_]));
    }
    // The count is unsigned, so for an empty list the subtraction would wrap to a huge number.
    // SetLayout returns early for the same reason.
    if (!kids.empty()) along += spacing * static_cast<float>(kids.size() - 1);
    Vector2 size;
    size[axis_] = along;
    size[1 - axis_] = across;
    return size + Vector2(padding.left + padding.right, padding.top + padding.bottom);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    if (!RectTransform::Of(&transform())) return;
    std::vector<RectTransform*> kids = LayoutChildren();
    if (kids.empty()) return;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const Vector2 inner = rect().rect().size() - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    const int a = axis_, x = 1 - axis_;

    std::vector<Vector2> sizes;
    float total = spacing * static_cast<float>(kids.size() - 1);
    for (RectTransform* c : kids) {
        Vector2 s;
        s[a] = ChildSize(*c, a, control[a]);
        // Filling the cross axis needs both flags; expand alone leaves the child at its own size.
        s[x] = (control[x] && expand[x]) ? inner[x] : ChildSize(*c, x, control[x]);
        total += s[a];
        sizes.push_back(s);
    }
    // Shares the spare room equally, whatever the children's sizes. With 200 inside, children of
    // 40 and 60 and spacing 10, 90 is left and they become 85 and 105. Leftover is then zero, so
    // the alignment below adds no shift.
    float leftover = inner[a] - total;
    if (control[a] && expand[a] && leftover > 0.0f) {
        for (Vector2& s : sizes) s[a] += leftover / static_cast<float>(sizes.size());
        leftover = 0.0f;
    }
    const float start[2] = {padding.left, padding.top};
    // Children that overflow start at the padding edge and run out at the far end, whatever the
    // alignment. Across the axis there is no such limit, so a centred child that is too large
    // sticks out on both sides.
    float pos = start[a] + std::max(0.0f, leftover) * AlignmentAlong(a);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        Vector2 p;
        p[a] = pos;
        p[x] = start[x] + (inner[x] - sizes[i][x]) * AlignmentAlong(x);
        Place(*kids[i], p.x, p.y, sizes[i].x, sizes[i].y);
        pos += sizes[i][a] + spacing;
    }
}

int GridLayoutGroup::ColumnsFor(int cells) const {
    int n = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount: return n;
        // Rounds up: 7 cells in 3 rows need 3 columns. Cells are still filled row by row, so the
        // count is an upper limit on rows: 4 cells give 2 columns and only 2 rows.
        case Constraint::FixedRowCount: return std::max(1, (cells + n - 1) / n);
        case Constraint::Flexible: break;
    }
    if (!RectTransform::Of(&transform())) return 1;
    float width = rect().rect().width - padding.left - padding.right;
    float step = cellSize.x + spacing.x;
    // A row has one gap fewer than it has columns, so one spacing is added to the width before
    // dividing: 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3. A cell wider than
    // the rect still gets one column.
    return step > 0.0f ? std::max(1, static_cast<int>(std::floor((width + spacing.x) / step))) : 1;
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LayoutChildren().size());
    // Columns never outnumber cells, so 3 cells under a fixed count of 5 ask for 3 columns. An
    // empty grid keeps one column and no rows.
    int cols = std::max(1, std::min(ColumnsFor(n), std::max(n, 1)));
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    float w = cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
    float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    return Vector2(w + padding.left + padding.right, h + padding.top + padding.bottom);
}

void GridLayoutGroup::SetLayout() {
    if (!RectTransform::Of(&transform())) return;
    std::vector<RectTransform*> kids = LayoutChildren();
    int n = static_cast<int>(kids.size());
    if (n == 0) return;
    int cols = std::min(ColumnsFor(n), n);
    int rows = (n + cols - 1) / cols;
    Vector2 block(cols * cellSize.x + (cols - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y);
    Vector2 inner = rect().rect().size() - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    // The grid is aligned as one block, so a short last row starts at the block's left edge
    // instead of being centred by itself.
    float x0 = padding.left + std::max(0.0f, inner.x - block.x) * AlignmentAlong(0);
    float y0 = padding.top + std::max(0.0f, inner.y - block.y) * AlignmentAlong(1);
    for (int i = 0; i < n; ++i) {
        int col = i % cols, row = i / cols;
        Place(*kids[static_cast<std::size_t>(i)], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y),
              cellSize.x, cellSize.y);
    }
}

// An enabled group decides before any graphic on the same object, so a panel with a background is
// measured by its children. A disabled graphic is passed over for the next enabled one, and with
// neither the current size is the answer.
Vector2 LayoutRebuilder::PreferredSizeOf(const RectTransform& rt) {
    const GameObject& o = rt.gameObject();
    if (LayoutGroup* g = GroupOf(o)) return g->PreferredSize();
    for (int i = 0; i < o.componentCount(); ++i) {
        Graphic* g = ComponentCast<Graphic>(&o.GetComponentAt(i));
        if (g && g->enabled()) return g->preferredSize();
    }
    return rt.rect().size();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rt) {
    Rebuild(rt);
    rt.SyncPlacement();
}

void LayoutRebuilder::RebuildPlaced(RectTransform& rt) { Rebuild(rt); }

bool LayoutRebuilder::HasActiveLayoutAt(const RectTransform& rt) {
    auto any = [&rt](const auto& instances) {
        for (auto* t : instances) {
            // Whether the component is enabled is not asked, so a disabled one on an active object
            // still counts; the rebuild then skips it.
            const Component& c = t->self();
            // Templates and objects switched off are never reached by a rebuild.
            if (c.attached() && c.gameObject().activeInHierarchy() && c.transform().IsChildOf(rt)) return true;
        }
        return false;
    };
    return any(Tracked<LayoutGroup>::instances()) || any(Tracked<ContentSizeFitter>::instances());
}

}  // namespace engine
