#pragma once
// A control that reports taps. Listeners run in the order added, over a snapshot, so one that
// hides the button or opens another board does not stop the others.
#include "engine/object/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Signal<> onClick;

    // Acts like a tap: nothing happens unless the button is active, enabled and interactable.
    void Click();
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
