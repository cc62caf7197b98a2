/*
 * Keeps each toggle's on state and its group's rule about how many may be on. An enabled toggle
 * joins its group and a disabled one leaves, so the group's list follows what is enabled. Changes
 * go through Set, which asks the group whether switching off is allowed, stores the state, has the
 * group turn the others off, then redraws and notifies.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.Get()) g->Register(*this);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->Register(*this);
        // The newcomer wins: members already on are turned off and notified, while its own
        // listeners hear nothing because its state has not changed.
        if (isOn_) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group_.Get();
    bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    // The last toggle on in a group that needs one stays on.
    if (grouped && !on && !g->allowSwitchOff) {
        bool otherOn = false;
        for (Toggle* t : g->ActiveToggles()) otherOn = otherOn || t != this;
        if (!otherOn) on = true;
    }
    // This comes after the group check, so a refused switch-off also ends here, with no redraw or
    // notification.
    if (isOn_ == on) return;
    // Stored before the group is told, so ActiveToggles already counts this toggle while the
    // others go off. Their listeners run before this one's.
    isOn_ = on;
    if (grouped && on) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* gr = graphic.Get()) gr->SetEnabled(isOn_);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : *toggles_) {
        if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff;
    // Raised so that Set lets even the last toggle go off, then put back.
    allowSwitchOff = true;
    for (Toggle* t : ActiveToggles()) t->Set(false, notify);
    allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle& t) {
    for (const Ref<Toggle>& r : *toggles_) {
        if (r.Get() == &t) return;
    }
    toggles_->push_back(Ref<Toggle>(&t));
}

void ToggleGroup::Unregister(Toggle& t) {
    std::erase_if(*toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    for (Toggle* t : ActiveToggles()) {
        if (t != &on) {
            bool keep = allowSwitchOff;
            allowSwitchOff = true;
            t->Set(false, notify);
            allowSwitchOff = keep;
        }
    }
}

}  // namespace engine
