/*
 * Indexes the host's direct children by name in Awake and sets up their popup components in Start.
 * The static lookups go through the registered instance and answer null or false without one. The
 * map serves lookups, while the vector keeps child order, which the name-sorted map would lose.
 */
#include "core/ui/Popup_UIs.h"

#include "core/ui/IPopup.h"
#include "engine/log/Log.h"

namespace {

void InitParts(engine::GameObject& obj) {
    // One object may carry several popup components; each is set up.
    for (IPopup* popup : obj.GetComponents<IPopup>()) popup->InitPopup();
}

}  // namespace

void Popup_UIs::Awake() {
    Instance = this;
    for (engine::Transform* child : transform().children()) {
        engine::GameObject& popup = child->gameObject();
        // The insertion fails on a name already taken, so a duplicate enters neither container: it
        // can't be opened by name and isn't set up.
        if (dicPopups_->emplace(popup.name, popup.Self()).second) {
            order_->push_back(popup.Self());
        } else {
            engine::LogWarning("Popup_UIs: two popups named '{}' under '{}'; the first is kept", popup.name,
                               gameObject().Path());
        }
    }
}

void Popup_UIs::Start() {
    for (auto& ref : *order_) {
        engine::GameObject* popup = ref.Get();
        // A popup destroyed between Awake and Start leaves an empty reference here.
        if (!popup) continue;
        InitParts(*popup);
        popup->transform().ForEachDescendant([](engine::Transform& t) { InitParts(t.gameObject()); }, true);
    }
}

void Popup_UIs::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

engine::GameObject* Popup_UIs::Find(std::string_view name) {
    Popup_UIs* host = Instance.Get();
    if (!host) return nullptr;
    auto it = host->dicPopups_->find(name);
    return it == host->dicPopups_->end() ? nullptr : it->second.Get();
}

bool Popup_UIs::IsPopupOpening(std::string_view name) {
    engine::GameObject* popup = Find(name);
    return popup && popup->activeSelf();
}

bool Popup_UIs::IsPopupOpening() {
    Popup_UIs* host = Instance.Get();
    if (!host) return false;
    for (auto& [name, ref] : *host->dicPopups_) {
        // A reference may have outlived its popup, so it is tested before use.
        if (ref && ref->activeSelf()) return true;
    }
    return false;
}
