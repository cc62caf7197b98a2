/*
 * Turns pointer, wheel and key input into calls on UI components. Process finds the pointer's
 * state in the UiModule and runs Press, Move or Release; these cast through TopHit, climb from the
 * hit with FindHandler to choose a receiver, and deliver through Send. Pointer states and the
 * selection live in the UiModule, so without one nothing is tracked or selected. The
 * canvasesPlaced flag is shared by all casts: while it is true they trust the current canvas
 * placement, and Send and a selection change clear it because listeners may move things.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/runtime/LegacyPaths.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {

using State = UiModule::PointerState;

// See EventSystem::CanvasesPlaced.
bool canvasesPlaced = false;

bool HasRaycaster(Canvas* c) {
    if (!c) return false;
    auto* r = c->gameObject().GetComponent<GraphicRaycaster>();
    return r && r->enabled();
}

// The type's hook mask is tested first, so the dynamic_cast runs only for components that declare
// the hook. Send relies on that cast having succeeded and uses its own result without a null test.
bool Takes(const Component& c, uint16_t hook) {
    if (!(c.type().pointerHooks & hook) || !c.enabled() || c.IsDestroying()) return false;
    return dynamic_cast<const PointerHandler*>(&c) != nullptr;
}

// Climbs from start to the root and returns the nearest object with a component that takes the
// hook. An inactive or dying object is passed over without ending the climb, and a null start
// gives null.
GameObject* FindHandler(GameObject* start, uint16_t hook) {
    for (GameObject* o = start; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        if (!o->activeInHierarchy() || o->IsDestroying()) continue;
        for (int i = 0; i < o->componentCount(); ++i) {
            if (Takes(o->GetComponentAt(i), hook)) return o;
        }
    }
    return nullptr;
}

void Send(GameObject* obj, uint16_t hook, PointerEventData& e) {
    if (!obj || !obj->activeInHierarchy() || obj->IsDestroying()) return;
    // A listener may change anything.
    canvasesPlaced = false;
    // The receivers are gathered before the first call, because a listener may add or remove
    // components and shift the indices.
    std::vector<Ref<Component>> targets;
    for (int i = 0; i < obj->componentCount(); ++i) {
        Component& c = obj->GetComponentAt(i);
        if (Takes(c, hook)) targets.emplace_back(&c);
    }
    for (Ref<Component>& r : targets) {
        Component* c = r.Get();
        // Checked again before each call: an earlier listener may have destroyed or disabled this
        // component, or deactivated the whole object.
        if (!c || !Takes(*c, hook) || !obj->activeInHierarchy()) continue;
        auto* h = dynamic_cast<PointerHandler*>(c);
        switch (hook) {
            case PointerHandler::kDown: h->OnPointerDown(e); break;
            case PointerHandler::kUp: h->OnPointerUp(e); break;
            case PointerHandler::kClick: h->OnPointerClick(e); break;
            case PointerHandler::kInitializeDrag: h->OnInitializePotentialDrag(e); break;
            case PointerHandler::kBeginDrag: h->OnBeginDrag(e); break;
            case PointerHandler::kDrag: h->OnDrag(e); break;
            case PointerHandler::kEndDrag: h->OnEndDrag(e); break;
            case PointerHandler::kEnter: h->OnPointerEnter(e); break;
            case PointerHandler::kExit: h->OnPointerExit(e); break;
            case PointerHandler::kScroll: h->OnScroll(e); break;
            default: break;
        }
    }
}

// Lists the object and its ancestors up to the root, nearest first. Null gives an empty list,
// which is how UpdateHover makes every old object exit when the pointer leaves the UI.
std::vector<GameObject*> Chain(GameObject* o) {
    std::vector<GameObject*> out;
    for (; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) out.push_back(o);
    return out;
}

struct Top {
    GameObject* object = nullptr;
    Vector3 world;
};

// Expects the canvases to be placed already; it never places them itself.
std::vector<RaycastResult> RaycastPlaced(const Vector2& screenPoint);

// Whether a cast at the point could hit anything: the same geometric and shape test as the full
// cast, on every live graphic that takes pointers, without the drawing order. The pointer casts
// every frame it is down or hovering and usually finds nothing, and gathering each canvas's
// drawing order to learn that cost more than the rest of the UI's frame.
//
// The live list misses a graphic only while an activation is still waking its object, so this
// serves the casts the UI phase makes for its own pointers, which never run inside one.
bool MayHitAt(const Vector2& screenPoint) {
    const std::vector<Graphic*>& live = Graphic::live();
    for (std::size_t i = 0; i < live.size(); ++i) {
        Graphic& gr = *live[i];
        // hasRect must pass before rectTransform() is used below, since that is an unchecked
        // static_cast.
        if (!gr.raycastTarget || !gr.enabled() || gr.IsDestroying() || !gr.hasRect()) continue;
        if (!gr.gameObject().activeInHierarchy()) continue;
        // The full cast tests each graphic against its sorting canvas's ray, which is its root
        // canvas's, as is the nearest canvas's.
        Canvas* canvas = gr.canvas();
        if (!canvas) continue;
        std::optional<Vector2> local = ui::HitLocal(gr.rectTransform(), ui::ScreenRay(*canvas, screenPoint));
        // True is only a maybe: raycasters, canvas groups and masks are not looked at here, so the
        // full cast may still come back empty. False lets TopHit skip the full cast.
        if (local && gr.HitLocal(*local)) return true;
    }
    return false;
}

Top TopHit(const Vector2& p) {
    if (!legacyFramePaths) {
        // This leaves the flag false, so the cast below goes to RaycastPlaced directly; RaycastAll
        // would place the canvases a second time.
        if (!canvasesPlaced) ui::PlaceCanvases();
        if (!MayHitAt(p)) return {};
    }
    std::vector<RaycastResult> hits = legacyFramePaths ? EventSystem::RaycastAll(p) : RaycastPlaced(p);
    if (hits.empty()) return {};
    return {hits.front().gameObject, hits.front().worldPosition};
}

PointerEventData MakeEvent(const State& s, const Top& top) {
    PointerEventData e;
    e.pointerId = s.id;
    e.position = s.position;
    e.pressPosition = s.pressPosition;
    e.hitObject = top.object;
    e.hitWorldPosition = top.world;
    e.dragging = s.dragging;
    return e;
}

// Sends exit and enter only to objects that are in one chain and not the other. Going from
// Canvas/Panel/A to Canvas/Panel/B, A gets exit and B gets enter, while Panel and Canvas hear
// nothing. All exits go out before the first enter.
void UpdateHover(State& s, GameObject* top, PointerEventData& e) {
    GameObject* old = s.hovered.Get();
    if (old == top) return;
    std::vector<GameObject*> oldChain = Chain(old);
    std::vector<GameObject*> newChain = Chain(top);
    // Stored before any listener runs, so code called from one already finds the new hover target.
    s.hovered = top;
    for (GameObject* o : oldChain) {
        if (std::find(newChain.begin(), newChain.end(), o) == newChain.end()) Send(o, PointerHandler::kExit, e);
    }
    for (GameObject* o : newChain) {
        if (std::find(oldChain.begin(), oldChain.end(), o) == oldChain.end()) Send(o, PointerHandler::kEnter, e);
    }
}

void Press(State& s, const Vector2& pos) {
    s.position = s.pressPosition = pos;
    Top top = TopHit(pos);
    s.pressed = true;
    s.dragging = false;
    // claimed is set only at the press and keeps telling where it began, while overUi follows each
    // later move.
    s.overUi = s.claimed = top.object != nullptr;
    PointerEventData e = MakeEvent(s, top);
    UpdateHover(s, top.object, e);

    GameObject* selected = EventSystem::currentSelectedGameObject();
    // A press elsewhere drops the selection before the down event goes out, so an input field ends
    // its edit first. A press on something inside the selected object keeps it.
    if (selected && !(top.object && top.object->transform().IsChildOf(selected->transform()))) {
        EventSystem::SetSelectedGameObject(nullptr);
    }

    GameObject* press = FindHandler(top.object, PointerHandler::kDown);
    s.press = press;
    // The click and drag receivers are fixed here from the press hit; later moves do not choose
    // new ones.
    s.click = FindHandler(top.object, PointerHandler::kClick);
    s.drag = FindHandler(top.object, PointerHandler::kDrag);
    s.eligibleForClick = true;
    Send(press, PointerHandler::kDown, e);
    // Read back through the reference, because the down listener may have destroyed the drag
    // object.
    if (GameObject* d = s.drag.Get()) Send(d, PointerHandler::kInitializeDrag, e);
}

void Move(State& s, const Vector2& pos) {
    // Taken before the stored position is overwritten, otherwise the delta would be zero.
    Vector2 delta = pos - s.position;
    s.position = pos;
    Top top = TopHit(pos);
    s.overUi = top.object != nullptr;
    PointerEventData e = MakeEvent(s, top);
    e.delta = delta;
    UpdateHover(s, top.object, e);
    if (!s.pressed) return;

    GameObject* drag = s.drag.Get();
    // The distance is measured from the press point, not from the last move. A press at (100, 100)
    // that reaches (106, 108) has gone exactly 10 and starts the drag.
    if (drag && !s.dragging && (pos - s.pressPosition).magnitude() >= EventSystem::kDragThreshold) {
        s.dragging = e.dragging = true;
        s.eligibleForClick = false;
        Send(drag, PointerHandler::kBeginDrag, e);
        // The pressed object gets its up event as the drag takes over, and clearing it keeps
        // Release from sending a second one. When it is also the drag object it stays pressed
        // until the release.
        if (GameObject* press = s.press.Get(); press && press != drag) {
            Send(press, PointerHandler::kUp, e);
            s.press = nullptr;
        }
    }
    // The move that begins a drag also sends its first drag event. A pointer held still sends
    // none.
    if (s.dragging && drag && !delta.Exactly(Vector2::zero)) Send(drag, PointerHandler::kDrag, e);
}

void Release(State& s, const Vector2& pos, bool canceled) {
    // The last movement is handled first, so it can still begin a drag and thereby cancel the
    // click.
    Move(s, pos);
    // Cast again, since listeners run by Move may have changed what lies under the pointer.
    Top top = TopHit(pos);
    PointerEventData e = MakeEvent(s, top);
    Send(s.press.Get(), PointerHandler::kUp, e);
    if (!canceled && s.eligibleForClick) {
        GameObject* click = s.click.Get();
        // The handlers must match, not the graphics: pressing a button's label and releasing on
        // its background still clicks when both lead up to the same button.
        if (click && click == FindHandler(top.object, PointerHandler::kClick)) Send(click, PointerHandler::kClick, e);
    }
    if (s.dragging) Send(s.drag.Get(), PointerHandler::kEndDrag, e);
    s.pressed = s.dragging = s.eligibleForClick = false;
    s.press = s.click = s.drag = nullptr;
    // Lets IsPointerClaimed stay true for the rest of this frame although pressed is now false.
    s.releasedFrame = Time::frameCount();
    if (!s.isMouse) {
        UpdateHover(s, nullptr, e);
        s.overUi = top.object != nullptr;
    }
}

// True means the graphic must not be hit. The mask search starts at the parent, so a mask on the
// graphic's own object does not cut it, and being outside any one enabled mask is enough. Each
// mask is tested in its own local space.
bool UnderBlockingGroupOrMask(Graphic& g, const ui::Ray& ray) {
    if (!GroupStateOf(g.gameObject()).blocksRaycasts) return true;
    for (Transform* t = g.transform().parent(); t; t = t->parent()) {
        auto* mask = t->gameObject().GetComponent<RectMask2D>();
        if (!mask || !mask->enabled()) continue;
        RectTransform* rt = RectTransform::Of(t);
        std::optional<Vector2> local = rt ? ui::HitLocal(*rt, ray) : std::nullopt;
        if (!local || !rt->rect().Contains(*local)) return true;
    }
    return false;
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) {
    if (!canvasesPlaced) ui::PlaceCanvases();
    return RaycastPlaced(screenPoint);
}

namespace {

std::vector<RaycastResult> RaycastPlaced(const Vector2& screenPoint) {
    std::vector<RaycastResult> out;
    // Kept between calls for its lists' capacity; a cast made from inside one (a graphic's own hit
    // test) takes a list of its own.
    static std::vector<ui::SortGroup> kept;
    std::vector<ui::SortGroup> groups;
    // Taking the kept list leaves an empty one behind, so a nested cast cannot overwrite the
    // groups this one is walking.
    groups.swap(kept);
    ui::CollectSortGroupsAsPlaced(groups);
    // Groups and their graphics are in drawing order, so walking both backwards yields the topmost
    // hit first, which is what TopHit takes from the front.
    for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
        ui::Ray ray = ui::ScreenRay(*g->canvas, screenPoint);
        for (int i = static_cast<int>(g->graphics.size()) - 1; i >= 0; --i) {
            Graphic& gr = *g->graphics[static_cast<std::size_t>(i)];
            if (!gr.raycastTarget) continue;
            // The cheap geometric test first: most graphics are nowhere near the pointer.
            std::optional<Vector2> local = ui::HitLocal(gr.rectTransform(), ray);
            if (!local || !gr.HitLocal(*local)) continue;
            Canvas* canvas = gr.canvas();
            if (!HasRaycaster(canvas)) continue;
            if (UnderBlockingGroupOrMask(gr, ray)) continue;
            RaycastResult r;
            r.gameObject = &gr.gameObject();
            r.graphic = &gr;
            r.canvas = canvas;
            r.layer = gr.gameObject().layer();
            r.sortingOrder = g->sortingOrder;
            r.depth = i;
            r.worldPosition = gr.transform().TransformPoint(Vector3(local->x, local->y, 0.0f));
            r.screenPosition = screenPoint;
            r.path = gr.gameObject().Path();
            out.push_back(std::move(r));
        }
    }
    // A nested cast may have put its own list back meanwhile; the one with the larger capacity is
    // kept.
    if (groups.capacity() > kept.capacity()) groups.swap(kept);
    return out;
}

}  // namespace

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    UiModule* m = UiModule::Get();
    const State* s = m ? m->FindPointer(pointerId) : nullptr;
    return s && s->overUi;
}

bool EventSystem::IsPointerClaimed(int pointerId) {
    UiModule* m = UiModule::Get();
    const State* s = m ? m->FindPointer(pointerId) : nullptr;
    return s && s->claimed && (s->pressed || s->releasedFrame == Time::frameCount());
}

GameObject* EventSystem::currentSelectedGameObject() {
    UiModule* m = UiModule::Get();
    return m ? m->selected.Get() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* obj) {
    UiModule* m = UiModule::Get();
    if (!m) return;
    GameObject* old = m->selected.Get();
    // Selecting the same object again calls neither OnDeselect nor OnSelect.
    if (old == obj) return;
    canvasesPlaced = false;
    // Changed before the callbacks, so OnDeselect already sees the new selection when it asks for
    // the current one.
    m->selected = obj;
    if (old) {
        if (auto* s = old->GetComponent<Selectable>()) s->OnDeselect();
    }
    if (obj) {
        if (auto* s = obj->GetComponent<Selectable>()) s->OnSelect();
    }
}

void EventSystem::Process(const PointerSample& sample) {
    UiModule* m = UiModule::Get();
    if (!m) return;
    State& s = m->Pointer(sample.id);
    s.isMouse = sample.isMouse;
    switch (sample.phase) {
        case PointerSample::Phase::Began:
            // A second press without an end in between closes the first one as canceled: up and
            // end-drag events go out, but no click.
            if (s.pressed) Release(s, s.position, true);
            Press(s, sample.position);
            break;
        case PointerSample::Phase::Held:
        case PointerSample::Phase::Hover:
            Move(s, sample.position);
            break;
        case PointerSample::Phase::Ended:
        case PointerSample::Phase::Canceled:
            if (s.pressed) {
                Release(s, sample.position, sample.phase == PointerSample::Phase::Canceled);
            } else {
                // An end without a press, such as after Reset, only updates position and hover.
                Move(s, sample.position);
            }
            break;
    }
}

// Uses no pointer state, so a wheel turn changes neither hover nor press. The nearest object at or
// above the hit that takes scroll receives it, which lets a list scroll while the pointer is over
// one of its rows.
void EventSystem::ProcessScroll(const Vector2& screenPoint, const Vector2& delta) {
    Top top = TopHit(screenPoint);
    GameObject* target = FindHandler(top.object, PointerHandler::kScroll);
    if (!target) return;
    PointerEventData e;
    e.position = screenPoint;
    e.hitObject = top.object;
    e.hitWorldPosition = top.world;
    e.scrollDelta = delta;
    Send(target, PointerHandler::kScroll, e);
}

void EventSystem::ProcessText(std::string_view utf8) {
    GameObject* obj = currentSelectedGameObject();
    if (!obj || !obj->activeInHierarchy()) return;
    if (auto* s = obj->GetComponent<Selectable>()) s->OnTextInput(utf8);
}

void EventSystem::ProcessKey(UiKey key) {
    GameObject* obj = currentSelectedGameObject();
    if (!obj || !obj->activeInHierarchy()) return;
    if (auto* s = obj->GetComponent<Selectable>()) s->OnUiKey(key);
}

void EventSystem::CanvasesPlaced(bool current) { canvasesPlaced = current; }

// No exit, up or deselect events are sent; the states are simply dropped.
void EventSystem::Reset() {
    if (UiModule* m = UiModule::Get()) {
        m->pointers().clear();
        m->selected = nullptr;
    }
}

}  // namespace engine
