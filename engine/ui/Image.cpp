/*
 * Builds an Image from a Def and keeps the fill amount in [0, 1], with NaN or infinity becoming 0.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::ui {

Image::Image(const Def& d) {
    color = d.color;
    type = d.type;
    raycastTarget = d.raycastTarget;
    if (!d.sprite.empty()) SetSprite(d.sprite);
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::isfinite(amount) ? Mathf::Clamp01(amount) : 0.0f; }

}  // namespace engine::ui

