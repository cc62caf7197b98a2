/*
 * Turns a key press into a button click after casting a ray at the button's screen position, so
 * the keyboard obeys the same blocking as touch.
 */
#include "core/visual/ButtonKeyBoard.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace {
// Climbs from the hit object through its parents, so a hit on a button's label or icon counts as
// the button. A null hit gives false.
bool IsSelfOrBelow(const engine::GameObject* hit, const engine::GameObject& root) {
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        if (&t->gameObject() == &root) return true;
    }
    return false;
}
}  // namespace

void ButtonKeyBoard::Update() {
    if (keyCode == engine::Key::None || !engine::Input::GetKeyDown(keyCode)) return;
    if (!button) button = GetComponent<engine::Button>();
    engine::Button* target = button.Get();
    if (!target) return;
    if (!canvas) canvas = target->GetComponentInParent<engine::Canvas>();
    engine::Canvas* onCanvas = canvas.Get();
    if (!onCanvas) return;
    const engine::Vector2 screen = onCanvas->view().WorldToScreen(target->transform().position());
    const auto hits = engine::EventSystem::RaycastAll(screen);
    // Only the front hit matters: a button lying second, under a panel, is not clicked.
    if (hits.empty() || !IsSelfOrBelow(hits.front().gameObject, target->gameObject())) return;
    if (!target->IsInteractable()) return;
    target->Click();
}
