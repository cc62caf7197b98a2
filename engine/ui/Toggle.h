#pragma once
// An on/off control. In a group, turning one on turns the others off and notifies them; a group
// that does not allow switching off keeps one on.
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
public:
    Signal<bool> onValueChanged;
    // Shown while on (a check mark).
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Notifies on a change.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
