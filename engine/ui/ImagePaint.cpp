// How an Image draws: its sprite sized to the rect (shapes keep their authored corners and
// outlines, textures stretch), or a plain block without one; filled images show their share.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/DrawTarget.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPaint.h"
#include "engine/ui/UiSprites.h"

namespace engine::ui {

namespace {

// Created on first use and shared by images that have no material of their own. material() copies
// it rather than handing it out, so a change made there does not reach the others.
const std::shared_ptr<Material>& DefaultUiMaterial() {
    static const std::shared_ptr<Material> m = Material::Create("UI/Default");
    return m;
}

// Where the ray from the centre at `angle` leaves the rect (or the ellipse for round sprites).
Vector2 Rim(const Rect& r, float angle, bool round) {
    Vector2 c = r.center();
    Vector2 d(std::cos(angle), std::sin(angle));
    Vector2 half(r.width * 0.5f, r.height * 0.5f);
    if (round) return c + Vector2(d.x * half.x, d.y * half.y);
    // An axis the ray barely moves along gets infinity, which avoids a division by zero and lets
    // the other axis decide. With half sizes 50 and 20 at 45 degrees, tx is about 70.7 and ty
    // about 28.3, so the ray leaves through the top at (20, 20) from the centre.
    float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : Mathf::Infinity;
    float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : Mathf::Infinity;
    return c + d * std::min(tx, ty);
}

}  // namespace

Image::Image(const Image& o)
    : Graphic(o), type(o.type), fillMethod(o.fillMethod), fillOrigin(o.fillOrigin), preserveAspect(o.preserveAspect),
      fillAmount_(o.fillAmount_), sprite_(o.sprite_), sharedMaterial_(o.sharedMaterial_) {
    // A copy of an image with its own material gets its own too, not a share of the prototype's.
    if (o.ownsMaterial_ && sharedMaterial_) {
        sharedMaterial_ = std::make_shared<Material>(*sharedMaterial_);
        ownsMaterial_ = true;
    }
}

void Image::SetSprite(std::string_view name) {
    if (name.empty()) {
        sprite_ = nullptr;
        return;
    }
    sprite_ = Sprites::Get(name);
}

const std::string& Image::spriteName() const {
    static const std::string none;
    return sprite_ ? sprite_->name() : none;
}

void Image::SetSharedMaterial(std::shared_ptr<Material> m) {
    // A material set from outside counts as shared, so the next material() call copies it before
    // giving out a changeable reference.
    sharedMaterial_ = std::move(m);
    ownsMaterial_ = false;
}

Material& Image::material() {
    // Only the first call copies; later calls return the same material until SetSharedMaterial
    // replaces it.
    if (!ownsMaterial_) {
        sharedMaterial_ = std::make_shared<Material>(sharedMaterial_ ? *sharedMaterial_ : *DefaultUiMaterial());
        ownsMaterial_ = true;
    }
    return *sharedMaterial_;
}

void Image::SetNativeSize() {
    if (!sprite_ || !hasRect()) return;
    Vector2 size = sprite_->def().pixelSize;
    // Axis 0 is the width and axis 1 the height.
    rectTransform().SetSizeWithCurrentAnchors(0, size.x);
    rectTransform().SetSizeWithCurrentAnchors(1, size.y);
}

Vector2 Image::preferredSize() const {
    if (sprite_) return sprite_->def().pixelSize;
    // A plain block has no size of its own, so it asks for the one it has.
    return rectTransform().rect().size();
}

void Image::Paint(UiPaint& p) {
    Rect r = rectTransform().rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    Color tint = color * stateTint();
    tint.a *= p.alpha;
    if (tint.a <= 0.0f) return;
    const Material* mat = sharedMaterial_ ? sharedMaterial_.get() : DefaultUiMaterial().get();
    ShadingInputs shading{mat, nullptr};

    if (sprite_ && preserveAspect) {
        Vector2 ns = sprite_->def().pixelSize;
        if (ns.x > 0.0f && ns.y > 0.0f) {
            // The smaller ratio fits the sprite inside the rect without distortion. A 100 by 50
            // sprite in a 200 by 200 rect gets k = min(2, 4) = 2, so it draws at 200 by 100 with
            // 50 units free above and below.
            float k = std::min(r.width / ns.x, r.height / ns.y);
            Vector2 size = ns * k;
            r = Rect(r.center() - size * 0.5f, size);
        }
    }

    Painter& painter = p.painter;
    const Affine2 base = painter.transform();
    auto drawWhole = [&](const Rect& area) {
        if (!sprite_) {
            painter.FillRect(area, shading.Shade(tint));
            return;
        }
        // Filled falls through to Simple; the part shown is cut by the clip further down, not by
        // the sprite drawing.
        SpriteDrawMode mode = type == ImageType::Sliced  ? SpriteDrawMode::Sliced
                              : type == ImageType::Tiled ? SpriteDrawMode::Tiled
                                                         : SpriteDrawMode::Simple;
        ui::PaintSpriteInRect(painter, *sprite_, area, tint, shading, mode);
    };

    if (type != ImageType::Filled || fillAmount_ >= 1.0f) {
        drawWhole(r);
        return;
    }
    if (fillAmount_ <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360) {
        // A clock-hand sweep, clockwise from the origin edge.
        static const float kStart[4] = {-Mathf::PI * 0.5f, 0.0f, Mathf::PI * 0.5f, Mathf::PI};
        float start = kStart[std::clamp(fillOrigin, 0, 3)];
        float sweep = fillAmount_ * 2.0f * Mathf::PI;
        bool round = sprite_ && (sprite_->shape() == SpriteShape::Circle || sprite_->shape() == SpriteShape::Ring);
        // A full turn uses 64 segments and a quarter uses 16. Small fills keep at least 4, since
        // 0.01 would otherwise round down to none.
        int steps = std::max(4, static_cast<int>(64 * fillAmount_));
        std::vector<Vector2> rim;
        rim.reserve(static_cast<std::size_t>(steps) + 1);
        // Angles grow counterclockwise, so subtracting sweeps clockwise. Origin 2 with a fill of
        // 0.25 runs from the top to the right edge. Both ends are included, hence steps + 1
        // points.
        for (int i = 0; i <= steps; ++i) rim.push_back(Rim(r, start - sweep * static_cast<float>(i) / steps, round));
        // The sweep is one flat colour taken from the sprite's fill.
        Color fill = sprite_ ? sprite_->def().fill * tint : tint;
        painter.FillFan(r.center(), rim, shading.Shade(fill));
        return;
    }
    // A straight cut: draw the whole image through a clip of the shown part.
    Rect part = r;
    if (fillMethod == FillMethod::Horizontal) {
        part.width *= fillAmount_;
        // Any origin other than 1 keeps the left edge. For a rect from 0 to 200 at a fill of 0.25,
        // the part is 50 wide and starts at 0, or at 150 with origin 1.
        if (fillOrigin == 1) part.x = r.xMax() - part.width;
    } else {
        part.height *= fillAmount_;
        if (fillOrigin == 1) part.y = r.yMax() - part.height;
    }
    // The map to pixels may flip an axis, so the corners are sorted by min and max before being
    // intersected with the pass's clip.
    Vector2 a = base.Apply(part.min()), b = base.Apply(part.max());
    Rect pixels = Rect::MinMaxRect(std::max(std::min(a.x, b.x), p.clip.xMin()), std::max(std::min(a.y, b.y), p.clip.yMin()),
                                   std::min(std::max(a.x, b.x), p.clip.xMax()), std::min(std::max(a.y, b.y), p.clip.yMax()));
    if (pixels.width <= 0.0f || pixels.height <= 0.0f) return;
    DrawTarget& target = painter.target();
    target.SetClipRect(pixels);
    // The full rect is drawn, not the part, so the sprite is cut off instead of squeezed.
    drawWhole(r);
    // Puts the pass's clip back, or whatever draws next would be cut to this part.
    target.SetClipRect(p.clip);
}

}  // namespace engine::ui
