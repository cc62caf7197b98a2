#pragma once
// A value picked along a bar, left to right. The value is kept inside [minValue, maxValue] (and
// whole when asked), and the fill and handle follow it.
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Signal<float> onValueChanged;
    // Stretched from the left edge to the value, and placed at the value.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float value() const { return Clamped(value_); }
    // Notifies when the value changes.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void Awake() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.used = true; }

private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(const PointerEventData& e);
    void UpdateVisuals();

    float value_ = 0.0f;
};

}  // namespace engine
