#include <algorithm>
#include <cmath>

#include "engine/render/Fonts.h"
#include "engine/ui/TextMetrics.h"

namespace engine::ui {

namespace {

// Measures with the DejaVu faces at the nearest pixel size the glyph cache holds, scaled to the
// asked size, so layout in canvas units does not depend on the window's scale.
class FontsMetrics final : public TextMetrics {
public:
    float Advance(char32_t cp, float size, bool bold) const override {
        int px = Px(size);
        const Glyph* g = Fonts::GetGlyph(cp, px, Style(bold));
        return g ? static_cast<float>(g->advance) * size / static_cast<float>(px) : size * 0.6f;
    }
    float Kerning(char32_t previous, char32_t cp, float size, bool bold) const override {
        int px = Px(size);
        return static_cast<float>(Fonts::Kerning(previous, cp, px, Style(bold))) * size / static_cast<float>(px);
    }
    float LineHeight(float size, bool bold) const override {
        int px = Px(size);
        return static_cast<float>(Fonts::LineHeight(px, Style(bold))) * size / static_cast<float>(px);
    }
    float Ascent(float size, bool bold) const override {
        int px = Px(size);
        return static_cast<float>(Fonts::Ascent(px, Style(bold))) * size / static_cast<float>(px);
    }

private:
    static int Px(float size) { return Fonts::ClampSize(static_cast<int>(std::lround(std::max(size, 1.0f)))); }
    static FontStyle Style(bool bold) { return bold ? FontStyle::Bold : FontStyle::Regular; }
};

}  // namespace

const TextMetrics& DefaultTextMetrics() {
    static const FixedPitchMetrics fixed;
    static const FontsMetrics fonts;
    return Fonts::Available() ? static_cast<const TextMetrics&>(fonts) : fixed;
}

}  // namespace engine::ui
