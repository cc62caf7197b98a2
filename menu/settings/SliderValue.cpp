/*
 * Keeps a slider, its percentage label and a volume supplied by the subclass in step.
 */
#include "menu/settings/SliderValue.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void SliderValue::Awake() {
    if (!valueText) valueText = GetComponent<engine::Text>();
}

void SliderValue::Start() {
    engine::Slider* control = slider.Get();
    if (!control) return;
    control->SetValueWithoutNotify(volume());
    // Called by hand because the silent set above notifies nobody; it fills the label and also
    // writes the volume back.
    OnValueChanged(control->value());
    control->onValueChanged.AddListener(*this, [this](float value) { OnValueChanged(value); });
}

void SliderValue::OnValueChanged(float value) {
    // The cast cuts off the fraction, so 0.756 shows as 75%.
    if (engine::Text* label = valueText.Get()) label->SetText(std::to_string(static_cast<int>(value * 100.0f)) + "%");
    SetVolume(value);
}
