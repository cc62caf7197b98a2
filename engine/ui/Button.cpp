/*
 * Routes pointer clicks and direct calls through one gate to onClick.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace engine
