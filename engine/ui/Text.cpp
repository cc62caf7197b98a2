/*
 * Lays a label's text out on demand and keeps the result until its text, style or rect changes.
 * Layout() compares the current fields with those of the last run and, on a mismatch, calls
 * LayoutAt, once for a fixed size or repeatedly when searching for the best fit. The preferred
 * sizes call LayoutAt directly, so they bypass the cache and use fontSize even with best fit on.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/UiSprites.h"

namespace engine {

Text::Text(const Def& d)
    : richText(d.richText), fontSize(d.fontSize), alignment(d.alignment), overflow(d.overflow), text_(d.text) {
    color = d.color;
    raycastTarget = d.raycastTarget;
}

ui::RichStyle Text::BaseStyle(int size) const {
    return ui::RichStyle{.color = color, .size = static_cast<float>(size), .bold = bold, .italic = italic};
}

ui::TextLayoutResult Text::LayoutAt(int size, const Vector2& box, TextOverflow mode) const {
    ui::RichStyle base = BaseStyle(size);
    ui::ParsedRichText parsed = richText ? ui::ParseRichText(text_, base) : ui::PlainText(text_, base);
    ui::TextLayoutSettings s;
    s.width = box.x;
    s.height = box.y;
    s.alignment = alignment;
    s.overflow = mode;
    s.lineSpacing = lineSpacing;
    s.iconAspect = [](const std::string& name) -> std::optional<float> {
        std::optional<float> a = ui::SpriteAspect(name);
        if (!a) LogWarningOnce("ui.text.sprite." + name, "Text: no sprite named '{}' for an inline icon; it is left out", name);
        return a;
    };
    return ui::LayoutText(parsed, base, s);
}

const Text::Cache& Text::Layout() {
    Cache& c = *cache_;
    Vector2 box = hasRect() ? rectTransform().rect().size() : Vector2::zero;
    // A field that affects the layout must be both compared here and copied below, or a change to
    // it would keep showing the old lines. Colour counts because the placed glyphs carry it.
    if (c.valid && c.text == text_ && c.rich == richText && c.fontSize == fontSize && c.bold == bold &&
        c.italic == italic && c.alignment == alignment && c.overflow == overflow && c.lineSpacing == lineSpacing &&
        c.bestFit == resizeTextForBestFit && c.minSize == resizeTextMinSize && c.maxSize == resizeTextMaxSize &&
        c.box.Exactly(box) && c.color == color) {
        return c;
    }
    c.text = text_;
    c.rich = richText;
    c.fontSize = fontSize;
    c.bold = bold;
    c.italic = italic;
    c.alignment = alignment;
    c.overflow = overflow;
    c.lineSpacing = lineSpacing;
    c.bestFit = resizeTextForBestFit;
    c.minSize = resizeTextMinSize;
    c.maxSize = resizeTextMaxSize;
    c.box = box;
    c.color = color;
    c.valid = true;

    if (!resizeTextForBestFit) {
        c.size = fontSize;
        c.result = LayoutAt(fontSize, box, overflow);
        return c;
    }
    // The largest size that fits, found by halving: layout cost grows with the text, not the range.
    int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
    int hi = std::max(lo, resizeTextMaxSize);
    int best = lo;
    // With limits 10 and 40 the first try is 25; if it fits, the search goes on in 26..40, else in
    // 10..24. When no size fits, best stays at the lower limit. Halving relies on smaller sizes
    // fitting whenever a larger one does.
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (LayoutAt(mid, box, overflow).fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    c.size = best;
    c.result = LayoutAt(best, box, overflow);
    return c;
}

std::string Text::parsedText() const {
    if (!richText) return text_;
    return ui::ParseRichText(text_, BaseStyle(fontSize)).visible;
}

// Overflow mode does not wrap, so the zero box has no effect on the width.
float Text::preferredWidth() const { return LayoutAt(fontSize, Vector2::zero, TextOverflow::Overflow).width; }

float Text::preferredHeight() const {
    Vector2 box = hasRect() ? rectTransform().rect().size() : Vector2::zero;
    return LayoutAt(fontSize, box, overflow == TextOverflow::Overflow ? TextOverflow::Overflow : TextOverflow::Wrap)
        .height;
}

void Text::SetNativeSize() {
    if (!hasRect()) return;
    RectTransform& rt = rectTransform();
    // Width goes first, because preferredHeight() wraps in the rect's width as it then stands.
    // Rounding up keeps a lost fraction from forcing an extra wrap.
    rt.SetSizeWithCurrentAnchors(0, std::ceil(preferredWidth()));
    rt.SetSizeWithCurrentAnchors(1, std::ceil(preferredHeight()));
}

}  // namespace engine
