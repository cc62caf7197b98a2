#pragma once
// A balance shown in the menu's top bar: the stored value as decimal text on the object's own
// label, shown again after every post of the balance's event.
#include <string>

#include "core/events/EventID.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
}

class CurrencyCounter : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;

    void Awake() override;
    void Start() override;
    void Setup();

protected:
    virtual int value() const = 0;
    virtual EventID changedEvent() const = 0;
};
