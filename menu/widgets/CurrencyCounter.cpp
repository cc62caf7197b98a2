/*
 * Draws the balance at Start and again on its event; the subclass names both, and a label assigned
 * beforehand is kept.
 */
#include "menu/widgets/CurrencyCounter.h"

#include "core/events/EventDispatcher.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

void CurrencyCounter::Awake() {
    if (!text) text = GetComponent<engine::Text>();
}

void CurrencyCounter::Start() {
    Setup();
    EventDispatcher::AddEvent(changedEvent(), *this, [this](const std::any&) { Setup(); });
}

void CurrencyCounter::Setup() {
    if (engine::Text* label = text.Get()) label->SetText(std::to_string(value()));
}
