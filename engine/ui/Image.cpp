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

Image::Image(const Image& o)
    : Graphic(o), type(o.type), fillMethod(o.fillMethod), fillOrigin(o.fillOrigin), preserveAspect(o.preserveAspect),
      fillAmount_(o.fillAmount_), sprite_(o.sprite_), sharedMaterial_(o.sharedMaterial_) {
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::isfinite(amount) ? Mathf::Clamp01(amount) : 0.0f; }

}  // namespace engine::ui

namespace engine::ui {
void Image::SetSprite(std::string_view) {}
const std::string& Image::spriteName() const { static std::string n; return n; }
void Image::SetSharedMaterial(std::shared_ptr<Material> m) { sharedMaterial_ = std::move(m); }
Material& Image::material() { return *sharedMaterial_; }
void Image::SetNativeSize() {}
Vector2 Image::preferredSize() const { return rectTransform().rect().size(); }
void Image::Paint(UiPaint&) {}
}  // namespace engine::ui
