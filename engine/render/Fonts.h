#pragma once
// Text through SDL2_ttf with the DejaVu faces. Glyphs are rendered once per (face, pixel size,
// code point) as white coverage images and tinted at draw time, so coloured rich-text runs share
// them. Works without a window: measuring is the same headless and in play.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Image.h"

namespace engine {

enum class FontStyle { Regular, Bold };

struct Glyph {
    // Spans the face's full line height; the top row is the ascent line.
    Image image;
    // Where the image's left edge sits relative to the pen, in pixels.
    int offsetX = 0;
    int advance = 0;
};

class Fonts {
public:
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 256;

    // Null when no face could be opened; missing code points fall back to '?'.
    static const Glyph* GetGlyph(char32_t codePoint, int pixelSize, FontStyle style = FontStyle::Regular);
    static int Kerning(char32_t previous, char32_t codePoint, int pixelSize, FontStyle style = FontStyle::Regular);
    static int Ascent(int pixelSize, FontStyle style = FontStyle::Regular);
    static int LineHeight(int pixelSize, FontStyle style = FontStyle::Regular);
    // Width of the widest line and height of all lines ('\n' breaks), in pixels.
    static Vector2 Measure(std::string_view utf8, int pixelSize, FontStyle style = FontStyle::Regular);
    static bool Available();
    static size_t CachedGlyphCount();
    // Closes the faces and drops the glyphs.
    static void Shutdown();

    static int ClampSize(int pixelSize);
};

// Invalid bytes decode to U+FFFD, so untrusted text never stops the drawing.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);

}  // namespace engine
