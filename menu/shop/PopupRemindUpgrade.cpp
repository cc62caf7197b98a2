#include "menu/shop/PopupRemindUpgrade.h"

#include "engine/object/GameObject.h"

void PopupRemindUpgrade::Setup(std::function<void()> ignore, std::function<void()> act) {
    onIgnore = std::move(ignore);
    action = std::move(act);
}

void PopupRemindUpgrade::Ignore() {
    // A copy runs: the action may set the popup up again.
    if (const auto run = onIgnore) run();
    gameObject().SetActive(false);
}

void PopupRemindUpgrade::Continue() {
    if (const auto run = action) run();
    gameObject().SetActive(false);
}
