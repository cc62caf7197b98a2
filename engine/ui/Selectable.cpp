/*
 * Keeps a pressed and a hovered flag from pointer events and turns them, with the interactable
 * state, into one colour that is pushed to the target graphic. Each handler changes its flag first
 * and then calls RefreshTint, which reads the flags afresh.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && GroupStateOf(gameObject()).interactable; }

Color Selectable::currentStateColor() const {
    if (!IsInteractable()) return colors.disabledColor;
    if (pressed_) return colors.pressedColor;
    if (hovered_) return colors.highlightedColor;
    return colors.normalColor;
}

void Selectable::RefreshTint() {
    if (Graphic* g = targetGraphic.Get()) g->SetStateTint(currentStateColor());
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    RefreshTint();
}

void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    RefreshTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press on a non-interactable control leaves the flag false, so isPressed() stays false even
    // while the pointer is down.
    pressed_ = IsInteractable();
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    RefreshTint();
}

}  // namespace engine
