#pragma once
// How wide and tall text is, in canvas units. Layout asks this and nothing else, so a label wraps
// the same way headless and in the window; the font-backed measure is installed by default and a
// fixed-pitch stand-in serves when no face can be opened.
#include <memory>

namespace engine::ui {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // `size` is the font size in canvas units.
    virtual float Advance(char32_t codePoint, float size, bool bold) const = 0;
    virtual float Kerning(char32_t previous, char32_t codePoint, float size, bool bold) const = 0;
    virtual float LineHeight(float size, bool bold) const = 0;
    // From the top of a line to its baseline.
    virtual float Ascent(float size, bool bold) const = 0;

    // The measure layout uses. Setting null restores the default.
    static const TextMetrics& Current();
    static void Set(std::shared_ptr<const TextMetrics> metrics);
};

// Every glyph the same width: predictable figures for tests, and the fallback without fonts.
class FixedPitchMetrics final : public TextMetrics {
public:
    float Advance(char32_t codePoint, float size, bool bold) const override;
    float Kerning(char32_t, char32_t, float, bool) const override { return 0.0f; }
    float LineHeight(float size, bool) const override { return size * 1.2f; }
    float Ascent(float size, bool) const override { return size * 0.95f; }
};

// The font-backed measure when a face opens, else a FixedPitchMetrics.
const TextMetrics& DefaultTextMetrics();

}  // namespace engine::ui
