/*
 * Drives the UI from tests by object path. Each call resolves its path with Find, checks that the
 * element can be used, and reports a refusal as a result with a message. Click calls the click
 * handlers directly, while Drag and Type feed the EventSystem the samples, text and keys that real
 * input would produce. Positions come from the element's centre on screen, worked out after the
 * canvases are placed.
 */
#include "engine/ui/UiDriver.h"

#include <fmt/format.h>

#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"

namespace engine::ui {

namespace {

GameObject* Parent(GameObject& o) { return o.transform().parent() ? &o.transform().parent()->gameObject() : nullptr; }

// Walks up from the element to the first object with an enabled click component, so a path to a
// label inside a button finds the button.
GameObject* ClickHandler(GameObject& start) {
    for (GameObject* o = &start; o; o = Parent(*o)) {
        for (int i = 0; i < o->componentCount(); ++i) {
            Component& c = o->GetComponentAt(i);
            if ((c.type().pointerHooks & PointerHandler::kClick) && c.enabled() && !c.IsDestroying()) return o;
        }
    }
    return nullptr;
}

// Names the switch that matters: the object that is off while everything above it is active. With
// A/B/C where A and C are both off, C is passed over because its parent is inactive, and A is
// returned.
std::string FirstInactive(GameObject& o) {
    for (GameObject* k = &o; k; k = Parent(*k)) {
        bool parentActive = !Parent(*k) || Parent(*k)->activeInHierarchy();
        if (!k->activeSelf() && parentActive) return k->Path();
    }
    return o.Path();
}

std::optional<Vector2> CentreOnScreen(GameObject& o) {
    auto* rt = dynamic_cast<RectTransform*>(&o.transform());
    Canvas* canvas = o.GetComponentInParent<Canvas>(true);
    if (!rt || !canvas) return std::nullopt;
    // Brings the canvases up to date first, since the centre is read from their current placement.
    PlaceCanvases();
    return LocalToScreen(*canvas, *rt, rt->rect().center());
}

}  // namespace

// Splits off the root's name and leaves the rest to Transform::Find:
// "Canvas/BoardHero/ButtonUpgrade" gives "Canvas" and "BoardHero/ButtonUpgrade". The active scene
// is searched before the persistent one. Where several roots share a name, the next is tried if
// the rest is not found under the first.
GameObject* Find(std::string_view path) {
    if (!SceneManager::HasCurrent() || path.empty()) return nullptr;
    std::string_view head = path.substr(0, path.find('/'));
    std::string_view rest = head.size() < path.size() ? path.substr(head.size() + 1) : std::string_view{};
    SceneManager& sm = SceneManager::Current();
    for (Scene* s : {&sm.active(), &sm.persistent()}) {
        for (GameObject* root : s->roots()) {
            if (root->name != head || root->IsDestroying()) continue;
            if (rest.empty()) return root;
            if (Transform* t = root->transform().Find(rest)) return &t->gameObject();
        }
    }
    return nullptr;
}

const char* ToString(ClickResult r) {
    switch (r) {
        case ClickResult::Clicked: return "Clicked";
        case ClickResult::NotFound: return "NotFound";
        case ClickResult::Inactive: return "Inactive";
        case ClickResult::NotInteractable: return "NotInteractable";
        case ClickResult::Covered: return "Covered";
    }
    return "?";
}

// The checks run from the broadest to the narrowest, so the message names the first thing that
// stops the click. Nothing is sent to a handler until all of them pass.
ClickOutcome Click(std::string_view path, const ClickOptions& options) {
    GameObject* obj = Find(path);
    if (!obj) return {ClickResult::NotFound, fmt::format("no object at '{}'", path)};
    if (!obj->activeInHierarchy()) {
        return {ClickResult::Inactive, fmt::format("'{}' is inactive ('{}' is switched off)", path, FirstInactive(*obj))};
    }
    GameObject* handler = ClickHandler(*obj);
    if (!handler) return {ClickResult::NotInteractable, fmt::format("nothing at or above '{}' takes a click", path)};
    std::vector<Selectable*> controls;
    handler->GetComponents(controls);
    for (Selectable* s : controls) {
        if (!s->enabled()) continue;
        // The control's own flag is tested before IsInteractable, so that a refusal there can be
        // put down to a CanvasGroup.
        if (!s->interactable) {
            return {ClickResult::NotInteractable, fmt::format("'{}' has interactable off", handler->Path())};
        }
        if (!s->IsInteractable()) {
            return {ClickResult::NotInteractable,
                    fmt::format("a CanvasGroup above '{}' is not interactable", handler->Path())};
        }
    }
    if (options.hitTest) {
        std::optional<Vector2> centre = CentreOnScreen(*obj);
        if (!centre) return {ClickResult::Covered, fmt::format("'{}' is not on a canvas", path)};
        std::vector<RaycastResult> hits = EventSystem::RaycastAll(*centre);
        if (hits.empty()) {
            return {ClickResult::Covered, fmt::format("nothing takes pointers at the centre of '{}' ({}, {})", path,
                                                      centre->x, centre->y)};
        }
        // The test is against the named element, not the handler above it: if the front hit is the
        // button around a named label, the label counts as covered.
        if (!hits.front().gameObject->transform().IsChildOf(obj->transform())) {
            return {ClickResult::Covered, fmt::format("'{}' is covered by '{}'", path, hits.front().path)};
        }
    }
    PointerEventData e;
    e.hitObject = obj;
    // Without hitTest an element off any canvas can still be clicked; the event then keeps its
    // default position.
    if (std::optional<Vector2> centre = CentreOnScreen(*obj)) e.position = e.pressPosition = *centre;
    // Targets are gathered before any handler runs, since a click may change the object's
    // components. Each is looked up again at its turn, and once a handler deactivates the object
    // the remaining ones are skipped.
    std::vector<Ref<Component>> targets;
    for (int i = 0; i < handler->componentCount(); ++i) {
        Component& c = handler->GetComponentAt(i);
        if ((c.type().pointerHooks & PointerHandler::kClick) && c.enabled()) targets.emplace_back(&c);
    }
    for (Ref<Component>& r : targets) {
        if (auto* h = dynamic_cast<PointerHandler*>(r.Get()); h && handler->activeInHierarchy()) h->OnPointerClick(e);
    }
    return {ClickResult::Clicked, fmt::format("clicked '{}'", handler->Path())};
}

// An absent object or label gives found as false, which sets it apart from a label whose text is
// empty.
TextReading TextOf(std::string_view path) {
    GameObject* obj = Find(path);
    if (!obj) return {};
    Text* t = obj->GetComponentInChildren<Text>(true);
    if (!t) return {};
    return {true, t->text(), t->parsedText()};
}

DriveOutcome Drag(std::string_view path, const Vector2& delta, int steps) {
    GameObject* obj = Find(path);
    if (!obj) return {false, fmt::format("no object at '{}'", path)};
    if (!obj->activeInHierarchy()) return {false, fmt::format("'{}' is inactive", path)};
    std::optional<Vector2> start = CentreOnScreen(*obj);
    if (!start) return {false, fmt::format("'{}' is not on a canvas", path)};
    // At least one move is needed, as the step count is the divisor below.
    steps = steps < 1 ? 1 : steps;
    using Phase = PointerSample::Phase;
    EventSystem::Process({0, *start, Phase::Began, false});
    for (int i = 1; i <= steps; ++i) {
        // Moves are fractions of the whole delta from the start, so they do not add up rounding
        // errors: 100 pixels in 5 steps gives 20, 40, 60, 80 and 100. The last move reaches the
        // full delta, so the release adds no movement.
        EventSystem::Process({0, *start + delta * (static_cast<float>(i) / static_cast<float>(steps)), Phase::Held, false});
    }
    EventSystem::Process({0, *start + delta, Phase::Ended, false});
    return {true, fmt::format("dragged '{}' by ({}, {})", path, delta.x, delta.y)};
}

DriveOutcome Type(std::string_view path, std::string_view text, bool submit) {
    GameObject* obj = Find(path);
    if (!obj) return {false, fmt::format("no object at '{}'", path)};
    if (!obj->activeInHierarchy()) return {false, fmt::format("'{}' is inactive", path)};
    InputField* field = obj->GetComponentInChildren<InputField>();
    if (!field) return {false, fmt::format("'{}' has no input field", path)};
    field->ActivateInputField();
    // Text is sent to the EventSystem without naming a field, so typing goes ahead only once this
    // one has the focus.
    if (!field->isFocused()) return {false, fmt::format("'{}' does not take focus (not interactable?)", path)};
    EventSystem::ProcessText(text);
    if (submit) EventSystem::ProcessKey(UiKey::Return);
    return {true, fmt::format("typed into '{}'", field->gameObject().Path())};
}

std::vector<std::string> OpenBoards(std::string_view canvasPath) {
    std::vector<std::string> out;
    GameObject* canvas = Find(canvasPath);
    if (!canvas) return out;
    for (Transform* c : canvas->transform().children()) {
        const GameObject& o = c->gameObject();
        // Objects being destroyed are left out, so a board that is closing does not count as open.
        if (!o.activeSelf() || o.IsDestroying()) continue;
        if (o.name.starts_with("Board") || o.name.starts_with("Popup")) out.push_back(o.name);
    }
    return out;
}

}  // namespace engine::ui
