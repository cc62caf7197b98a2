/*
 * Each tap inverts the icon's own active flag, so no separate on/off state is kept.
 */
#include "menu/widgets/ButtonOnOff.h"

#include "engine/ui/Button.h"

void ButtonOnOff::Awake() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener(*this, [this] { Activate(); });
}

void ButtonOnOff::Activate() {
    if (engine::GameObject* icon = iconOnOff.Get()) icon->SetActive(!icon->activeSelf());
}
