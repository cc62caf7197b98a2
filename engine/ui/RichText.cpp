/*
 * Turns marked-up label text into styled spans plus the visible text. ParseRichText scans for
 * angle brackets and hands what lies between them to ParseTag; a recognised tag first flushes the
 * text before it through Builder, then changes the open styles, while an unrecognised one stays in
 * the pending text. Builder fills both outputs together, so visible equals the text of the spans
 * joined in order. Tags hold views into the raw string, whereas the spans own copies and may
 * outlive it.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine::ui {

namespace {

// Anything past this is a typo in a table, not a size; refusing it shows the tag literally.
constexpr float kMaxTagSize = 1000.0f;

// Changes ASCII letters only and ignores the locale, so the bytes of multi-byte UTF-8 characters
// pass through untouched.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

std::string_view Unquote(std::string_view v) {
    // Both ends must carry the same quote mark, and the length check keeps a lone quote from
    // counting as its own partner.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

constexpr std::array<NamedColor, 11> kNamedColors{{
    {"black", 0x000000ff},
    {"white", 0xffffffff},
    {"red", 0xff0000ff},
    {"green", 0x00ff00ff},
    {"blue", 0x0000ffff},
    {"yellow", 0xffff00ff},
    {"cyan", 0x00ffffff},
    {"magenta", 0xff00ffff},
    {"orange", 0xff8000ff},
    {"purple", 0xa020f0ff},
    {"grey", 0x808080ff},
}};

// The fields after kind matter only to the kinds that use them. The sprite view points into the
// raw text, so a tag must not be kept past the parse.
struct Tag {
    enum Kind { Bold, EndBold, Italic, EndItalic, Colour, EndColour, Size, EndSize, Sprite } kind;
    Color color{};
    float size = 0.0f;
    bool percent = false;
    std::string_view sprite{};
};

// The whole value must be a number, so "12px" is refused. Fixed format stops at an exponent, which
// refuses "1e3" as well.
std::optional<float> ParseSize(std::string_view v, bool& percent) {
    percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    if (v.empty()) return std::nullopt;
    float value = 0.0f;
    auto [end, err] = std::from_chars(v.data(), v.data() + v.size(), value, std::chars_format::fixed);
    if (err != std::errc() || end != v.data() + v.size()) return std::nullopt;
    // from_chars also accepts "inf" and "nan", and a NaN would slip through both comparisons, so
    // finiteness is checked first.
    if (!std::isfinite(value) || value <= 0.0f || value > (percent ? kMaxTagSize * 100.0f : kMaxTagSize)) {
        return std::nullopt;
    }
    return value;
}

// Takes the text between the brackets. Apart from letter case the match is exact, so a stray space
// as in "b " makes the tag plain text.
std::optional<Tag> ParseTag(std::string_view body) {
    if (EqualsNoCase(body, "b")) return Tag{Tag::Bold, {}};
    if (EqualsNoCase(body, "/b")) return Tag{Tag::EndBold, {}};
    if (EqualsNoCase(body, "i")) return Tag{Tag::Italic, {}};
    if (EqualsNoCase(body, "/i")) return Tag{Tag::EndItalic, {}};
    if (EqualsNoCase(body, "/color")) return Tag{Tag::EndColour, {}};
    if (EqualsNoCase(body, "/size")) return Tag{Tag::EndSize, {}};
    if (StartsWithNoCase(body, "color=")) {
        if (auto c = ParseRichColor(Unquote(body.substr(6)))) return Tag{Tag::Colour, *c};
        return std::nullopt;
    }
    if (StartsWithNoCase(body, "size=")) {
        Tag t{Tag::Size, {}};
        auto s = ParseSize(Unquote(body.substr(5)), t.percent);
        if (!s) return std::nullopt;
        t.size = *s;
        return t;
    }
    if (StartsWithNoCase(body, "sprite name=")) {
        std::string_view value = body.substr(12);
        std::string_view name = Unquote(value);
        // Unquote shortens the value only when it removed a pair. A quoted name may hold spaces
        // and an unquoted one may not, and a quote mark left inside either refuses the tag, which
        // catches an unclosed quote.
        bool quoted = name.size() != value.size();
        if (name.empty() || name.find_first_of(quoted ? "\"'" : "\"' ") != std::string_view::npos) return std::nullopt;
        Tag t{Tag::Sprite, {}};
        t.sprite = name;
        return t;
    }
    return std::nullopt;
}

class Builder {
public:
    explicit Builder(ParsedRichText& out) : out_(out) {}

    void Text(std::string_view s, const RichStyle& style) {
        // Neighbouring tags have no text between them, and this keeps them from leaving empty
        // spans.
        if (s.empty()) return;
        out_.visible.append(s);
        if (!out_.spans.empty()) {
            RichSpan& last = out_.spans.back();
            // An icon span has no text of its own, so text after an icon opens a new span even
            // when the style is the same.
            if (last.sprite.empty() && Same(last.style, style)) {
                last.text.append(s);
                return;
            }
        }
        out_.spans.push_back(RichSpan{std::string(s), {}, style});
    }
    void Icon(std::string_view name, const RichStyle& style) {
        out_.spans.push_back(RichSpan{{}, std::string(name), style});
    }

private:
    static bool Same(const RichStyle& a, const RichStyle& b) {
        return a.color == b.color && a.size == b.size && a.bold == b.bold && a.italic == b.italic;
    }
    ParsedRichText& out_;
};

}  // namespace

std::optional<Color> ParseRichColor(std::string_view v) {
    if (!v.empty() && v.front() == '#') {
        std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        uint32_t value = 0;
        for (char c : hex) {
            int d = HexDigit(c);
            if (d < 0) return std::nullopt;
            // Each digit shifts in four bits, and the length check above keeps the total within
            // 32.
            value = (value << 4) | static_cast<uint32_t>(d);
        }
        // Six digits move up to make room for full alpha: #ff8000 becomes 0xff8000ff, the value
        // listed for orange.
        if (hex.size() == 6) value = (value << 8) | 0xffu;
        return Color::FromRgba32(value);
    }
    for (const NamedColor& n : kNamedColors) {
        if (EqualsNoCase(v, n.name)) return Color::FromRgba32(n.rgba);
    }
    return std::nullopt;
}

ParsedRichText PlainText(std::string_view raw, const RichStyle& base) {
    ParsedRichText out;
    Builder(out).Text(raw, base);
    return out;
}

// Bold and italic are counted, and colours and sizes are stacked, each separately. Closing one tag
// brings back the enclosing value, and tags of different kinds may overlap without being properly
// nested. In "<b><b>x</b>y</b>" the y is still bold.
ParsedRichText ParseRichText(std::string_view raw, const RichStyle& base) {
    ParsedRichText out;
    Builder builder(out);
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
    auto current = [&] {
        RichStyle s = base;
        if (!colors.empty()) s.color = colors.back().WithAlpha(colors.back().a * base.color.a);
        if (!sizes.empty()) s.size = sizes.back();
        s.bold = base.bold || bold > 0;
        s.italic = base.italic || italic > 0;
        return s;
    };

    std::size_t textStart = 0;
    std::size_t i = 0;
    while (i < raw.size()) {
        if (raw[i] != '<') {
            ++i;
            continue;
        }
        std::size_t close = raw.find('>', i + 1);
        if (close == std::string_view::npos) break;  // no tag can start from here on
        std::optional<Tag> tag = ParseTag(raw.substr(i + 1, close - i - 1));
        if (!tag) {
            // textStart stays put, so the bracket remains in the pending run. In "a<<b>c" the
            // first try reads "<b" and fails, the second reads "b", and "a<" goes out as text.
            ++i;  // the '<' is plain text; a real tag may still start inside
            continue;
        }
        // Must come before the switch: this text belongs to the style in force before the tag.
        builder.Text(raw.substr(textStart, i - textStart), current());
        switch (tag->kind) {
            case Tag::Bold: ++bold; break;
            case Tag::EndBold: if (bold > 0) --bold; break;
            case Tag::Italic: ++italic; break;
            case Tag::EndItalic: if (italic > 0) --italic; break;
            case Tag::Colour: colors.push_back(tag->color); break;
            case Tag::EndColour: if (!colors.empty()) colors.pop_back(); break;
            // A percentage refers to the label's size, not to the enclosing tag: at base 32, a
            // 200% inside a 50% gives 64.
            case Tag::Size: sizes.push_back(tag->percent ? base.size * tag->size / 100.0f : tag->size); break;
            case Tag::EndSize: if (!sizes.empty()) sizes.pop_back(); break;
            case Tag::Sprite: builder.Icon(tag->sprite, current()); break;
        }
        i = close + 1;
        textStart = i;
    }
    // Flushes what follows the last tag, including a half-typed one that ended the loop; without
    // any tags this is the whole string.
    builder.Text(raw.substr(textStart), current());
    return out;
}

std::string StripRichText(std::string_view raw) { return ParseRichText(raw, RichStyle{}).visible; }

}  // namespace engine::ui
