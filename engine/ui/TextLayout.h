#pragma once
// Places parsed rich text in a label's box: word wrapping, line heights that follow the largest
// size on each line, inline icons, alignment and truncation. Positions are in canvas units from
// the box's bottom-left corner, y up, so the drawing only has to map them through the element.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Overflow: lines run past the box sideways. Wrap: words wrap, lines may run past the bottom.
// Truncate: words wrap, and lines that do not fit the box's height are dropped.
enum class TextOverflow { Overflow, Wrap, Truncate };

}  // namespace engine

namespace engine::ui {

struct PlacedGlyph {
    char32_t codePoint = 0;
    // The pen on the baseline.
    Vector2 pen;
    float size = 0.0f;
    Color color;
    bool bold = false;
    bool italic = false;
};

struct PlacedIcon {
    std::string sprite;
    Rect rect;
    Color color;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedIcon> icons;
    // The size the lines take (before any truncation), and how many there are.
    float width = 0.0f;
    float height = 0.0f;
    int lineCount = 0;
    // Whether every line fits the box (sideways only when not wrapping).
    bool fits = true;
};

struct TextLayoutSettings {
    float width = 0.0f;
    float height = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    TextOverflow overflow = TextOverflow::Wrap;
    float lineSpacing = 1.0f;
    // Width over height of an icon's sprite; nullopt leaves the icon out. Null: every icon square.
    std::function<std::optional<float>(const std::string&)> iconAspect{};
};

TextLayoutResult LayoutText(const ParsedRichText& text, const RichStyle& base, const TextLayoutSettings& settings);

}  // namespace engine::ui
