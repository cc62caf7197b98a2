#pragma once
// The gold or gem count at the top of the menu, kept up to date by the balance's own event.
#include "core/events/EventDispatcher.h"
#include "core/state/GameDatas.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace content::menu {

class CurrencyLabel : public engine::Behaviour {
public:
    bool gems = false;

    void Start() override {
        Show();
        EventDispatcher::AddEvent(gems ? EventID::GemChanged : EventID::GoldChanged, *this,
                                  [this](const std::any&) { Show(); });
    }

private:
    void Show() {
        if (auto* text = gameObject().GetComponent<engine::Text>()) {
            text->SetText(std::to_string(gems ? GameDatas::Gem() : GameDatas::Gold()));
        }
    }
};

}  // namespace content::menu
