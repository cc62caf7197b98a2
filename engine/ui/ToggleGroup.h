#pragma once
// Keeps at most one of its toggles on.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    // Turns every other member off.
    void NotifyToggleOn(Toggle& on, bool notify);

    NotCopied<std::vector<Ref<Toggle>>> toggles_;
};

}  // namespace engine
