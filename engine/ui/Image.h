#pragma once
// A picture in the UI: a content sprite (a shape and colour by name, as for world sprites) or a
// plain colour block, tinted by its colour. Filled images show part of themselves, cut
// horizontally, vertically or as a clock hand sweep, for cooldowns and bars.
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

class Material;
class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

}  // namespace engine::ui

// In ui:: because engine::Image is the renderer's pixel picture.
namespace engine::ui {

class Image : public Graphic {
public:
    struct Def {
        std::string sprite{};
        Color color = Color::white;
        ImageType type = ImageType::Simple;
        bool raycastTarget = true;
    };
    Image() = default;
    explicit Image(const Def& d);
    Image(const Image& o);

    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top,
    // 3 left, where the sweep starts (clockwise).
    int fillOrigin = 0;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

    // Sprites never unload, so the image may keep the pointer.
    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    // Looks the sprite up in the content's sprite library; an unknown name warns once and
    // draws the placeholder.
    void SetSprite(std::string_view name);
    const std::string& spriteName() const;

    // Shared by default; reading material() gives this image its own copy first, so a change to
    // it (greying one locked icon) reaches no other image.
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    Material& material();

    void SetNativeSize() override;
    Vector2 preferredSize() const override;
    void Paint(UiPaint& paint) override;

private:
    float fillAmount_ = 1.0f;
    const Sprite* sprite_ = nullptr;
    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
};

}  // namespace engine::ui
