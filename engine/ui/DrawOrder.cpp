/*
 * Gathers the graphics each sorting canvas draws and orders those canvases back to front.
 * CollectSortGroups places the canvases first and then collects; the AsPlaced forms go straight to
 * collecting and rely on poses already being current. Collecting keeps canvases that sort on their
 * own, fills each group through Walk, then sorts the groups stably. The per-frame lookups borrow
 * lists held in function statics.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/object/FindObjects.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/runtime/FewSort.h"
#include "engine/runtime/LegacyPaths.h"
#include "engine/runtime/LentList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {

// A disabled canvas hides everything it draws, nested canvases included.
bool ChainEnabled(Canvas& c) {
    for (Canvas* k = &c; k; k = k->parentCanvas()) {
        if (!k->enabled()) return false;
    }
    return true;
}

// Visits an object before its children and siblings in order, so a parent's graphics land behind
// its children's.
void Walk(GameObject& obj, Canvas& group, std::vector<Graphic*>& out) {
    if (!obj.activeInHierarchy()) return;
    if (Canvas* c = obj.GetComponent<Canvas>(); c && c != &group) {
        // Returning drops the whole subtree. An overriding canvas gets a group of its own, so
        // walking into it here would list its graphics twice; the group's own canvas is exempt, or
        // an overriding group would come out empty.
        if (!c->enabled() || c->overrideSorting) return;
    }
    for (int i = 0; i < obj.componentCount(); ++i) {
        auto* g = ComponentCast<Graphic>(&obj.GetComponentAt(i));
        if (g && g->enabled() && g->hasRect() && !g->IsDestroying()) out.push_back(g);
    }
    for (Transform* child : obj.transform().children()) Walk(child->gameObject(), group, out);
}

}  // namespace

void CollectGraphics(Canvas& group, std::vector<Graphic*>& out) { Walk(group.gameObject(), group, out); }

void ActiveRootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    FindObjectsOfType(out);
    std::erase_if(out, [](Canvas* c) { return !(c->enabled() && c->isRootCanvas()); });
}

void ForEachActiveRootCanvas(const std::function<void(Canvas&)>& f) {
    // The list is kept between frames so the lookup allocates nothing once warm; a call made from
    // inside `f` takes a list of its own.
    static std::vector<Canvas*> kept;
    LentList list(kept);
    // The list is complete before the first call, so a canvas that f activates waits for the next
    // round.
    ActiveRootCanvases(*list);
    for (Canvas* c : *list) f(*c);
}

void RootCanvasesToPlace(std::vector<Canvas*>& out) {
    out.clear();
    if (legacyFramePaths) {
        ActiveRootCanvases(out);
        return;
    }
    SceneManager& sm = SceneManager::Current();
    const Scene* active = &sm.active();
    const Scene* persistent = &sm.persistent();
    // Goes through the tracked canvases directly, so the filters that a hierarchy search would
    // apply are repeated by hand.
    for (Tracked<Canvas>* entry : Tracked<Canvas>::instances()) {
        Canvas& c = entry->self();
        if (!c.attached() || !c.enabled() || !c.gameObject().activeInHierarchy() || !c.isRootCanvas()) continue;
        // Template prototypes and unloading scenes are not placed, as FindObjectsOfType skips them.
        const Scene* own = &c.transform().root().gameObject().scene();
        if (own == active || own == persistent) out.push_back(&c);
    }
}

void ForEachRootCanvasToPlace(const std::function<void(Canvas&)>& f) {
    static std::vector<Canvas*> kept;
    LentList list(kept);
    RootCanvasesToPlace(*list);
    for (Canvas* c : *list) f(*c);
}

void PlaceCanvases() {
    ForEachRootCanvasToPlace([](Canvas& c) { c.Place(); });
}

std::vector<SortGroup> CollectSortGroups() {
    PlaceCanvases();
    return CollectSortGroupsAsPlaced();
}

std::vector<SortGroup> CollectSortGroupsAsPlaced() {
    std::vector<SortGroup> groups;
    CollectSortGroupsAsPlaced(groups);
    return groups;
}

void CollectSortGroupsAsPlaced(std::vector<SortGroup>& out) {
    static std::vector<Canvas*> canvases;
    LentList list(canvases);
    FindObjectsOfType(*list);
    std::size_t used = 0;
    for (Canvas* c : *list) {
        // The whole chain is checked because an overriding canvas is reached directly, not through
        // the disabled parent that would have stopped Walk.
        if (!(c->isRootCanvas() || c->overrideSorting) || !ChainEnabled(*c)) continue;
        if (!RectTransform::Of(&c->transform())) continue;
        // Grows only when the earlier groups run out; otherwise an old group is overwritten and
        // its graphics list keeps its capacity.
        if (used == out.size()) out.emplace_back();
        SortGroup& g = out[used++];
        g.canvas = c;
        g.sortingOrder = c->sortingOrder;
        g.graphics.clear();
        CollectGraphics(*c, g.graphics);
    }
    // Drops leftovers from a longer previous result: five old groups and three canvases now leave
    // three.
    out.resize(used);
    // Ties stay in hierarchy order.
    SortFewStable(out, [](const SortGroup& a, const SortGroup& b) { return a.sortingOrder < b.sortingOrder; });
}

}  // namespace engine::ui
