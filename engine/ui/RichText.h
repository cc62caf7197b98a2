#pragma once
// Rich-text markup of labels: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <size=N>,
// <size=N%>, <sprite name=X>, <b>, <i>, their closing tags, and line breaks.
//
// Labels are filled by typewriter effects and by designers' tables, so the parser never fails: a
// tag that does not parse (a half-typed "<colo", an unknown colour) shows as plain text, an
// unclosed tag lasts to the end, and a closing tag with nothing open is dropped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine::ui {

struct RichStyle {
    Color color = Color::white;
    // In canvas units.
    float size = 32.0f;
    bool bold = false;
    bool italic = false;
};

struct RichSpan {
    // UTF-8, may hold '\n'. Empty for an icon.
    std::string text;
    // The sprite name of an inline icon; empty for text.
    std::string sprite;
    RichStyle style;
};

struct ParsedRichText {
    // Adjacent runs of the same style are merged.
    std::vector<RichSpan> spans;
    // What a reader sees: the text without its tags. Icons add nothing.
    std::string visible;
};

// `base` is the label's own style; N% sizes are relative to base.size, and a tag colour keeps
// base.color's alpha as a factor, so fading a label fades its coloured runs too.
ParsedRichText ParseRichText(std::string_view raw, const RichStyle& base);
// The label's text as shown with rich text off: one span holding everything.
ParsedRichText PlainText(std::string_view raw, const RichStyle& base);
std::string StripRichText(std::string_view raw);

// "#RRGGBB", "#RRGGBBAA" or a name (black, white, red, green, blue, yellow, cyan, magenta, orange,
// purple, grey), case-insensitive; nullopt for anything else.
std::optional<Color> ParseRichColor(std::string_view value);

}  // namespace engine::ui
