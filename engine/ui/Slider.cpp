/*
 * Maps between a value in the slider's range and a 0 to 1 position along a bar. Presses and drags
 * become a normalised position, then a value that goes through Set, which clamps it, moves the
 * visuals and notifies. Reads clamp as well, so value() respects a range that changed after the
 * value was stored.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

float Slider::Clamped(float v) const {
    float lo = Mathf::Min(minValue, maxValue);
    float hi = Mathf::Max(minValue, maxValue);
    // NaN and both infinities become the lower bound, so plus infinity does not land on the upper
    // one.
    if (!std::isfinite(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    if (minValue == maxValue) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(minValue, maxValue, n)); }

void Slider::Set(float v, bool notify) {
    // Read through value(), so it is clamped to the present range: with 8 stored and maxValue
    // lowered to 5, setting 5 notifies nobody.
    float before = value();
    value_ = Clamped(v);
    UpdateVisuals();
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::Awake() {
    Selectable::Awake();
    value_ = Clamped(value_);
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e);
}

void Slider::SetFromPointer(const PointerEventData& e) {
    // The bar is the handle's parent when there is one, else the slider itself.
    auto* bar = dynamic_cast<RectTransform*>(&transform());
    if (RectTransform* h = handleRect.Get(); h && dynamic_cast<RectTransform*>(h->parent())) {
        bar = static_cast<RectTransform*>(h->parent());
    }
    if (!bar) return;
    std::optional<Vector2> local = ui::ScreenToLocal(*bar, e.position);
    if (!local) return;
    Rect r = bar->rect();
    if (r.width <= 0.0f) return;
    // With a bar 200 wide whose xMin is -100, a local x of 50 gives 0.75.
    SetNormalizedValue((local->x - r.xMin()) / r.width);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    if (RectTransform* f = fillRect.Get()) {
        f->anchorMin = Vector2(0.0f, f->anchorMin.y);
        f->SetAnchorMax(Vector2(n, f->anchorMax.y));
    }
    if (RectTransform* h = handleRect.Get()) {
        h->anchorMin = Vector2(n, h->anchorMin.y);
        h->SetAnchorMax(Vector2(n, h->anchorMax.y));
    }
}

}  // namespace engine
