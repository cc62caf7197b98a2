#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/object/FindObjects.h"
#include "engine/object/GameObject.h"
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

void Walk(GameObject& obj, Canvas& group, std::vector<Graphic*>& out) {
    if (!obj.activeInHierarchy()) return;
    if (Canvas* c = obj.GetComponent<Canvas>(); c && c != &group) {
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
    std::vector<Canvas*> list;
    list.swap(kept);
    ActiveRootCanvases(list);
    for (Canvas* c : list) f(*c);
    if (list.capacity() > kept.capacity()) list.swap(kept);
}

void PlaceCanvases() {
    ForEachActiveRootCanvas([](Canvas& c) { c.Place(); });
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
    std::vector<Canvas*> list;
    list.swap(canvases);
    list.clear();
    FindObjectsOfType(list);
    std::size_t used = 0;
    for (Canvas* c : list) {
        if (!(c->isRootCanvas() || c->overrideSorting) || !ChainEnabled(*c)) continue;
        if (!RectTransform::Of(&c->transform())) continue;
        if (used == out.size()) out.emplace_back();
        SortGroup& g = out[used++];
        g.canvas = c;
        g.sortingOrder = c->sortingOrder;
        g.graphics.clear();
        CollectGraphics(*c, g.graphics);
    }
    out.resize(used);
    // A handful of groups: an insertion sort keeps ties in hierarchy order, as a stable sort
    // would, without the stable sort's scratch buffer.
    for (std::size_t i = 1; i < out.size(); ++i) {
        for (std::size_t j = i; j > 0 && out[j].sortingOrder < out[j - 1].sortingOrder; --j) std::swap(out[j], out[j - 1]);
    }
    if (list.capacity() > canvases.capacity()) list.swap(canvases);
}

}  // namespace engine::ui
