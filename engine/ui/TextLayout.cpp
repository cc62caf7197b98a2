/*
 * Turns styled spans into placed glyphs and icons in three passes. BuildItems flattens the spans
 * into a list of measured items, BreakLines cuts that list into index ranges with CloseLine
 * measuring each range, and LayoutText adds up the heights, aligns the block and walks the items
 * again to place them. Lines hold indices into the item list and items hold an index into the
 * spans, so neither may be reordered between passes.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/render/Fonts.h"
#include "engine/ui/TextMetrics.h"

namespace engine::ui {

namespace {

// An icon stands on the baseline but dips a little below it, as glyphs with descenders do.
constexpr float kIconDrop = 0.15f;

struct Item {
    enum Kind { Glyph, Icon, Break } kind = Glyph;
    char32_t codePoint = 0;
    int span = 0;
    float advance = 0.0f;
    float lineHeight = 0.0f;
    float ascent = 0.0f;
    float iconAspect = 1.0f;
    bool space = false;
};

struct Line {
    std::size_t first = 0, end = 0;  // items [first, end)
    float width = 0.0f;             // trailing spaces excluded
    float height = 0.0f;
    float ascent = 0.0f;
};

float HorizontalFactor(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

float VerticalFactor(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
        case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

std::vector<Item> BuildItems(const ParsedRichText& text, const TextLayoutSettings& settings) {
    const TextMetrics& m = TextMetrics::Current();
    std::vector<Item> items;
    for (std::size_t s = 0; s < text.spans.size(); ++s) {
        const RichSpan& span = text.spans[s];
        const RichStyle& st = span.style;
        float lh = m.LineHeight(st.size, st.bold);
        float asc = m.Ascent(st.size, st.bold);
        if (!span.sprite.empty()) {
            std::optional<float> aspect = settings.iconAspect ? settings.iconAspect(span.sprite) : 1.0f;
            if (!aspect) continue;
            Item it{Item::Icon, 0, static_cast<int>(s), st.size * *aspect, lh, asc, *aspect, false};
            items.push_back(it);
            continue;
        }
        // Kerning starts afresh in each span and after a line break, so a pair is measured only
        // between glyphs that share a style.
        char32_t previous = 0;
        for (char32_t cp : DecodeUtf8(span.text)) {
            if (cp == U'\r') continue;
            if (cp == U'\n') {
                items.push_back(Item{Item::Break, cp, static_cast<int>(s), 0.0f, lh, asc, 1.0f, false});
                previous = 0;
                continue;
            }
            if (cp == U'\t') cp = U' ';
            float adv = m.Advance(cp, st.size, st.bold);
            if (previous) adv += m.Kerning(previous, cp, st.size, st.bold);
            items.push_back(Item{Item::Glyph, cp, static_cast<int>(s), adv, lh, asc, 1.0f, cp == U' '});
            previous = cp;
        }
    }
    return items;
}

void CloseLine(std::vector<Line>& lines, const std::vector<Item>& items, std::size_t first, std::size_t end,
               const RichStyle& base) {
    Line line{first, end, 0.0f, 0.0f, 0.0f};
    float x = 0.0f;
    for (std::size_t i = first; i < end; ++i) {
        const Item& it = items[i];
        if (it.kind == Item::Break) continue;
        x += it.advance;
        // Spaces move x but not the width, so trailing ones do not count: advances of 20 and 20
        // and a space of 10 give 40, which keeps right-aligned text flush.
        if (!it.space) line.width = x;
        line.height = std::max(line.height, it.lineHeight);
        line.ascent = std::max(line.ascent, it.ascent);
    }
    if (line.height == 0.0f) {
        // An empty line still takes the height of the break (or the label's size) that made it.
        const TextMetrics& m = TextMetrics::Current();
        bool brk = end < items.size() && items[end].kind == Item::Break;
        line.height = brk ? items[end].lineHeight : m.LineHeight(base.size, base.bold);
        line.ascent = brk ? items[end].ascent : m.Ascent(base.size, base.bold);
    }
    lines.push_back(line);
}

std::vector<Line> BreakLines(const std::vector<Item>& items, const RichStyle& base, const TextLayoutSettings& s) {
    std::vector<Line> lines;
    const bool wrap = s.overflow != TextOverflow::Overflow;
    std::size_t first = 0;
    float x = 0.0f;
    // Where the line may break: the first item after a run of spaces.
    std::size_t breakAt = 0;
    bool hasBreak = false;
    bool inkOnLine = false;

    std::size_t i = 0;
    while (i < items.size()) {
        const Item& it = items[i];
        if (it.kind == Item::Break) {
            CloseLine(lines, items, first, i, base);
            first = i + 1;
            x = 0.0f;
            hasBreak = inkOnLine = false;
            ++i;
            continue;
        }
        // inkOnLine lets the first visible item stay even when it is wider than the box; without
        // it the loop would close empty lines forever. The small tolerance absorbs float rounding.
        if (wrap && !it.space && inkOnLine && x + it.advance > s.width + 1e-3f) {
            // Breaks after the last run of spaces, or inside the word if there is none. In a box
            // 100 wide, three glyphs of 20, a space of 10 and three more glyphs overflow at the
            // fifth glyph, 90 + 20; the line ends after the space, and x restarts at 20 for the
            // fourth glyph, already on the new line.
            std::size_t end = hasBreak ? breakAt : i;
            CloseLine(lines, items, first, end, base);
            first = end;
            while (first < items.size() && items[first].space) ++first;
            x = 0.0f;
            for (std::size_t k = first; k < i; ++k) x += items[k].advance;
            hasBreak = false;
            inkOnLine = first < i;
            continue;  // place the same item again on the new line
        }
        if (it.space) {
            // Only the last space of a run sets the break, and only after ink, so leading spaces
            // cannot become a line of their own.
            if (inkOnLine && (i + 1 >= items.size() || !items[i + 1].space)) {
                breakAt = i + 1;
                hasBreak = true;
            }
        } else {
            inkOnLine = true;
        }
        x += it.advance;
        ++i;
    }
    // Runs even with nothing left, so empty text has one line and text ending in a break has an
    // empty last line.
    CloseLine(lines, items, first, items.size(), base);
    return lines;
}

}  // namespace

TextLayoutResult LayoutText(const ParsedRichText& text, const RichStyle& base, const TextLayoutSettings& s) {
    TextLayoutResult out;
    std::vector<Item> items = BuildItems(text, s);
    std::vector<Line> lines = BreakLines(items, base, s);

    float total = 0.0f;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        out.width = std::max(out.width, lines[l].width);
        // Spacing stretches every line but the last: three lines of 40 at 1.5 take 60 + 60 + 40 =
        // 160.
        total += l + 1 < lines.size() ? lines[l].height * s.lineSpacing : lines[l].height;
    }
    out.height = total;
    out.lineCount = static_cast<int>(lines.size());
    out.fits = total <= s.height + 1e-3f && (s.overflow != TextOverflow::Overflow || out.width <= s.width + 1e-3f);

    const float hf = HorizontalFactor(s.alignment);
    const float vf = VerticalFactor(s.alignment);
    // The y of the first line's top edge. With a box 100 high and a total of 60, upper gives 100,
    // middle 80 and lower 60.
    float top = s.height - (s.height - total) * vf;
    for (const Line& line : lines) {
        // Amounts to line.height > top: a line whose bottom would fall below y 0 ends the loop,
        // and the lines after it are dropped too. The sizes and fits set above still count them.
        if (s.overflow == TextOverflow::Truncate && (s.height - top) + line.height > s.height + 1e-3f) break;
        float baseline = top - line.ascent;
        float x = (s.width - line.width) * hf;
        for (std::size_t i = line.first; i < line.end; ++i) {
            const Item& it = items[i];
            if (it.kind == Item::Break) continue;
            const RichStyle& st = text.spans[static_cast<std::size_t>(it.span)].style;
            if (it.kind == Item::Icon) {
                float h = st.size;
                // At size 40 the icon's bottom edge sits 6 units below the baseline.
                out.icons.push_back(PlacedIcon{text.spans[static_cast<std::size_t>(it.span)].sprite,
                                               Rect(x, baseline - h * kIconDrop, h * it.iconAspect, h), st.color});
            } else if (!it.space) {
                out.glyphs.push_back(PlacedGlyph{it.codePoint, Vector2(x, baseline), st.size, st.color, st.bold, st.italic});
            }
            x += it.advance;
        }
        top -= line.height * s.lineSpacing;
    }
    return out;
}

}  // namespace engine::ui
