// How a label draws: each laid-out glyph from the glyph cache at the size it covers on screen,
// so text stays sharp at any window scale, and inline icons as sprites.
#include <cmath>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPaint.h"
#include "engine/ui/UiSprites.h"

namespace engine {

namespace {

// The slant of italic runs, as x per unit of height above the baseline.
constexpr float kItalicSlant = 0.2f;

}  // namespace

void Text::Paint(UiPaint& p) {
    const ui::TextLayoutResult& lay = layout();
    Color tint = stateTint();
    tint.a *= p.alpha;
    if (tint.a <= 0.0f) return;
    Painter& painter = p.painter;
    const Affine2 base = painter.transform();
    const Rect r = rectTransform().rect();
    const float scale = p.pixelsPerUnit > 0.0f ? p.pixelsPerUnit : 1.0f;

    if (!lay.glyphs.empty() && !Fonts::Available()) {
        LogErrorOnce("ui.text.fonts", "Text: no font face could be opened; labels are not drawn");
        return;
    }
    for (const ui::PlacedGlyph& g : lay.glyphs) {
        int px = Fonts::ClampSize(static_cast<int>(std::lround(g.size * scale)));
        FontStyle style = g.bold ? FontStyle::Bold : FontStyle::Regular;
        const Glyph* glyph = Fonts::GetGlyph(g.codePoint, px, style);
        if (!glyph || glyph->image.empty()) continue;
        // From glyph pixels back to local units at the size the layout asked for.
        float k = g.size / static_cast<float>(px);
        Vector2 pen(r.x + g.pen.x, r.y + g.pen.y);
        float top = pen.y + static_cast<float>(Fonts::Ascent(px, style)) * k;
        Rect dst(pen.x + static_cast<float>(glyph->offsetX) * k, top - static_cast<float>(glyph->image.height) * k,
                 static_cast<float>(glyph->image.width) * k, static_cast<float>(glyph->image.height) * k);
        Color c = g.color * tint;
        if (g.italic) {
            Affine2 slant{1, 0, kItalicSlant, 1, -kItalicSlant * pen.y, 0};
            painter.SetTransform(base * slant);
            painter.DrawImage(glyph->image, dst, c);
            painter.SetTransform(base);
        } else {
            painter.DrawImage(glyph->image, dst, c);
        }
    }
    for (const ui::PlacedIcon& icon : lay.icons) {
        const Sprite* s = Sprites::Find(icon.sprite);
        if (!s) continue;
        Rect area(r.x + icon.rect.x, r.y + icon.rect.y, icon.rect.width, icon.rect.height);
        ui::PaintSpriteInRect(painter, *s, area, Color(1, 1, 1, icon.color.a) * tint, ShadingInputs{});
    }
}

}  // namespace engine
