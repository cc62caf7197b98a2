/*
 * Lifts an interface element by giving it a canvas and raycaster of its own, and separately limits
 * which buttons react. SetLayer and RemoveLayer work as a pair on one element and the scroll view
 * around it, while ActiveOnly and ActiveAll go through every button found. No earlier state is
 * stored, so ActiveAll makes all buttons react, whatever they were before.
 */
#include "core/helpers/UIActivateTutorial.h"

#include "engine/object/FindObjects.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ScrollRect.h"

namespace {

// A component whose removal is pending no longer counts.
template <typename T>
T* Live(const engine::GameObject& obj) {
    T* c = obj.GetComponent<T>();
    return c && !c->IsDestroying() ? c : nullptr;
}

void EnableScrollAround(engine::GameObject& element, bool on) {
    engine::Transform* parent = element.transform().parent();
    if (!parent) return;
    // The search starts at the parent, so a scroll view on the element itself is not the one
    // switched.
    if (auto* scroll = parent->gameObject().GetComponentInParent<engine::ScrollRect>(true)) scroll->SetEnabled(on);
}

}  // namespace

void UIActivateTutorial::ActiveOnly(engine::GameObject* button) {
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>(true)) {
        b->colors.disabledColor = engine::Color::white;
        b->interactable = button && b->transform().IsChildOf(button->transform());
    }
}

void UIActivateTutorial::ActiveAll() {
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>(true)) b->interactable = true;
}

void UIActivateTutorial::SetLayer(engine::GameObject& element, int order) {
    // An element that already has a canvas keeps its sorting order. A canvas that RemoveLayer has
    // just marked for removal does not count, so lifting again at once adds a new one.
    if (!Live<engine::Canvas>(element)) {
        element.AddComponent<engine::Canvas>({.sortingOrder = order, .overrideSorting = true, .pixelPerfect = false});
        if (!Live<engine::GraphicRaycaster>(element)) element.AddComponent<engine::GraphicRaycaster>();
    }
    EnableScrollAround(element, false);
}

void UIActivateTutorial::RemoveLayer(engine::GameObject& element) {
    // The raycaster goes before the canvas it works on, the reverse of the order in which SetLayer
    // adds them.
    if (auto* caster = Live<engine::GraphicRaycaster>(element)) engine::Destroy(*caster);
    if (auto* canvas = Live<engine::Canvas>(element)) engine::Destroy(*canvas);
    EnableScrollAround(element, true);
}
